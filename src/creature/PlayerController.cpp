/*
 * Moves the creature from the joystick every physics step and turns contacts and button events
 * into timed bites, jumps and camera changes. FixedUpdate lets Steer run only while the game and
 * clock are on, the creature lives and PlayGates' _canmove is true; ability buttons are passed on
 * to PlayerAbilities, which works that same gate. OnTriggerEnter chooses a reaction by tag and
 * starts Eat, and for a building also PushBack. The coroutines steer the rest through the flags
 * eating, pushing, changing and FireBeam, so whatever sets one must be followed by what clears it.
 */
#include "creature/PlayerController.h"

#include <cmath>

#include "arena/xpAnimal.h"
#include "creature/AbilityButton.h"
#include "creature/FireBtn.h"
#include "creature/JumpBtn.h"
#include "creature/PlayerAbilities.h"
#include "core/PlayGates.h"
#include "core/PlayClock.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"

namespace gs {

bool PlayerController::FireBeam = false;

// The flag is static and outlives a creature; left true by an ability that was cut off, it would
// block walking in the next run.
GS_RESET_STATICS(PlayerController) { PlayerController::FireBeam = false; }

namespace {
constexpr float kPushTime = 0.2f;
// Seconds of walking back to the wall after the recoil, beyond the second bite's end.
constexpr float kRecoilReturn = 0.35f;
constexpr float kRecoilSlack = 0.3f;  // ground friction over the recoil
bool ClockRunning() { return PlayClock::clock && PlayClock::clock->_timeStart; }
}  // namespace

// Level 1 gives 35, level 2 gives 41, level 7 gives 71; from level 8 on (35 + 42 = 77) the cap of
// 75 holds. The lens starts at 35 and the test in FixedUpdate is strict, so no widening starts at
// level 1.
float PlayerController::ViewThreshold(int level) { return Mathf::Clamp(35.0f + 6.0f * static_cast<float>(level - 1), 0.0f, 75.0f); }

void PlayerController::Start() {
  PlayerAbility = GetComponent<PlayerAbilities>();
  _rb = GetComponent<Rigidbody>();
  _xpAnimal = GetComponent<xpAnimal>();
  FireBeam = false;
  if (FreeLookCamera* v = vcam.get()) v->lens.fieldOfView = 35;
}

void PlayerController::OnEnable() {
  fireOn_ = FireBtn::DoFire.Subscribe([this] { Dofire(); });
  fireOff_ = FireBtn::StopFire.Subscribe([this] { Stopfire(); });
  rageOn_ = AbilityButton::DoAbility.Subscribe([this] { DoRage(); });
  rageOff_ = AbilityButton::StopAbility.Subscribe([this] { StopRage(); });
  lastRoarToken_ = PlayGates::DoLastRoar.Subscribe([this] { LastRoar(); });
  jumpOn_ = JumpBtn::DoJump.Subscribe([this] { Jump(); });
  jumpOff_ = JumpBtn::StopJump.Subscribe([this] { Land(); });
}

void PlayerController::OnDisable() {
  FireBtn::DoFire.Unsubscribe(fireOn_);
  FireBtn::StopFire.Unsubscribe(fireOff_);
  AbilityButton::DoAbility.Unsubscribe(rageOn_);
  AbilityButton::StopAbility.Unsubscribe(rageOff_);
  PlayGates::DoLastRoar.Unsubscribe(lastRoarToken_);
  JumpBtn::DoJump.Unsubscribe(jumpOn_);
  JumpBtn::StopJump.Unsubscribe(jumpOff_);
}

// The abilities are found at start; a press before it finds them here.
PlayerAbilities* PlayerController::Abilities() {
  if (!PlayerAbility) PlayerAbility = GetComponent<PlayerAbilities>();
  return PlayerAbility;
}
void PlayerController::Dofire() {
  if (PlayerAbilities* a = Abilities()) a->CheckingAbilityToDo();
}
void PlayerController::Stopfire() {
  if (PlayerAbilities* a = Abilities()) a->CheckAndStopAbility();
}
void PlayerController::DoRage() {
  if (PlayerAbilities* a = Abilities()) a->CheckingRageAbilityToDo();
}
void PlayerController::StopRage() {
  if (PlayerAbilities* a = Abilities()) a->RunAbilityStop();
}

void PlayerController::SetWalking(bool on) {
  if (Animator* a = _anim.get()) a->SetBool("Walking", on);
}

void PlayerController::Trigger(const char* name) {
  if (Animator* a = _anim.get()) a->SetTrigger(name);
}

Animator* PlayerController::rigAnimator() const { return _anim.get(); }

// Adds to the value the animator holds: from 1, three calls give 1.15.
void PlayerController::IncreaseAnimSpeed() {
  if (Animator* a = _anim.get()) a->SetFloat("WalkMultiplier", a->GetFloat("WalkMultiplier") + 0.05f);
}

void PlayerController::FixedUpdate() {
  PlayGates* gm = PlayGates::driver;
  if (!gm || !_xpAnimal) return;
  const float dt = Time::deltaTime();
  Rigidbody* rb = _rb.get();
  if (!gm->GameStart) {
    // With play off and the clock stopped the body is frozen once: it is kinematic afterwards, so
    // later steps skip this block.
    if (!ClockRunning() && rb && !rb->isKinematic()) {
      rb->setIsKinematic(true);
      rb->setVelocity(Vector3::zero());
      SetWalking(false);
    }
    return;
  }
  if (_xpAnimal->_isdead || !ClockRunning() || !gm->_canmove) return;
  // Steer must stay out during the recoil: without input its last branch zeroes the velocity and
  // would stop the creature at once.
  if (!pushing) Steer(dt);
  int level = _xpAnimal->level;
  if (!changing && vcam && vcam->lens.fieldOfView < ViewThreshold(level)) StartCoroutine(ChangeView());
}

void PlayerController::Steer(float dt) {
  PlayGates* gm = PlayGates::driver;
  Rigidbody* rb = _rb.get();
  float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
  Vector3 input{h, 0, v};
  float len = input.magnitude();
  // How far the stick is pushed does not change the speed: (0.3, 0.4) becomes (0.6, 0.8). The
  // length is 1 or 0, so the 0.1 test below asks only whether there is input.
  Vector3 dir = len > 0.00001f ? input / len : Vector3::zero();

  float camYaw = cam ? cam->eulerAngles().y : 0.0f;
  // Yaw is measured from +z, so x goes first: stick right gives 90 degrees, and a camera yaw of 30
  // makes it 120. Without input atan2(0, 0) is 0 and the target is the camera's own yaw, which is
  // where a run goes with the stick released.
  float targetAngle = std::atan2(dir.x, dir.z) * 57.29578f + camYaw;
  float current = transform().eulerAngles().y;
  float angle = Mathf::SmoothDampAngle(current, targetAngle, turnSmoothVelocity, turnSmoothTime, dt);
  // Movement takes the target angle at once while the body turns by the smoothed one, so the
  // creature can drift sideways until its turn catches up.
  Vector3 moveDir = (Quaternion::Euler(0, targetAngle, 0) * Vector3::forward()).normalized();

  const float speed = _xpAnimal->_speed + static_cast<float>(_xpAnimal->level);
  // Tested first, so the run goes on with FireBeam set and without input. With _speed 5 at level 3
  // a walk makes 8 units a second and the run 24.
  if (RunAttacking) {
    SetWalking(true);
    transform().SetRotation(Quaternion::Euler(0, angle, 0));
    if (rb) rb->MovePosition(rb->position() + moveDir * speed * 3.0f * dt);
  } else if (dir.magnitude() >= 0.1f && !FireBeam) {
    SetWalking(true);
    transform().SetRotation(Quaternion::Euler(0, angle, 0));
    if (rb) rb->MovePosition(rb->position() + moveDir * speed * dt);
  } else if (gm->isPlayCutScene) {
    SetWalking(true);
    float s = _xpAnimal->_speed + _xpAnimal->_speed * 0.25f * static_cast<float>(_xpAnimal->level - 1);
    if (rb) rb->setVelocity(transform().forward() * s);
  } else {
    if (rb) rb->setVelocity(Vector3::zero());
    SetWalking(false);
  }
}

Routine PlayerController::ChangeView() {
  // Set before the first wait, so FixedUpdate cannot start a second blend during the delay.
  changing = true;
  float t = 0;
  co_await WaitForSeconds(1);
  // A linear blend from the lens at the start toward the target by game time, so that it
  // reads the same at any frame rate (blending from the current lens each frame would
  // compound once per frame).
  const float from = vcam ? vcam->lens.fieldOfView : 0.0f;
  // The last turn takes t past 1 and Clamp01 brings it back, so the blend ends exactly on the
  // target. The target is worked out again each frame, so a level gained meanwhile shifts it.
  while (t <= 1) {
    t += Time::deltaTime();
    if (FreeLookCamera* v = vcam.get()) {
      float target = 30.0f + 5.0f * static_cast<float>(_xpAnimal->level - 1);
      v->lens.fieldOfView = from + Mathf::Clamp01(t) * (target - from);
    }
    co_await EndOfFrame();
  }
  changing = false;
}

void PlayerController::OnTriggerEnter(Collider& other) {
  PlayGates* gm = PlayGates::driver;
  GameObject* o = other.gameObject();
  if (!gm || !gm->GameStart || !ClockRunning()) return;
  const std::string& tag = o->tag();
  // Guards the object tags against a bite under way or a running ability. Enemies skip it: there
  // the level decides, and it must be strictly lower (3 bites 2, not 3).
  const bool free = !eating && !FireBeam;
  if (tag == "Enemy") {
    auto* xp = o->GetComponent<xpAnimal>();
    if (xp && _xpAnimal && xp->level < _xpAnimal->level) {
      Trigger("ClawAtack");
      StartCoroutine(Eat());
    } else if (xp) {
      xp->ShrugOff();  // no bite on a fighter this strong: the player is told why
    }
  } else if (tag == "Cars" || tag == "Bikes" || tag == "SmallObjects" || tag == "Boat") {
    if (free) {
      Trigger("FootAttack");
      StartCoroutine(Eat());
    }
  } else if (tag == "Helicopter" || tag == "Tank") {
    if (free) {
      Trigger("ClawAtack");
      StartCoroutine(Eat());
    }
  } else if (tag == "Buildings") {
    if (free) {
      Trigger("ClawAtack");
      StartCoroutine(Eat());
      struck_ = &other;
      StartCoroutine(PushBack());
    }
  } else if (tag == "Pickups") {
    if (free) {
      Trigger("HeadAttack");
      StartCoroutine(Eat());
    }
  } else {
    CollectPickup(*o);  // a pickup tag starts its routine; anything else is ignored
  }
}

Routine PlayerController::Eat() {
  eating = true;
  co_await WaitForSeconds(0.25f);
  if (GameObject* h = _hitBox.get()) h->SetActive(true);
  co_await WaitForSeconds(0.2f);
  if (GameObject* h = _hitBox.get()) h->SetActive(false);
  eating = false;
}

// The first bite ends at 0.45 s, before the second begins at 0.5 s. The recoil lasts until 0.7 s
// and the second bite until 0.95 s.
Routine PlayerController::PushBack() {
  co_await WaitForSeconds(0.5f);
  Trigger("ClawAtack");
  StartCoroutine(Eat());
  pushing = true;
  Recoil();
  co_await WaitForSeconds(kPushTime);
  pushing = false;
  EndRecoil();
}

// Held against a wall a body has no motion of its own to keep while steering is suspended,
// so the strike throws the creature back off the building for those 0.2 s: far enough that
// the contact volume leaves the wall and that walking back takes longer than the 0.25 s the
// second bite still runs, so pushing on touches the building afresh and strikes again.
void PlayerController::Recoil() {
  Rigidbody* rb = _rb.get();
  if (!rb || rb->isKinematic() || !_xpAnimal) return;
  Vector3 away = -transform().forward();
  if (auto* box = dynamic_cast<BoxCollider*>(struck_.get())) {
    // Away from the nearest point of the building's box.
    const Transform& t = box->transform();
    Vector3 p = transform().position();
    // Worked in the building's local space, so a turned building is handled. With half extents of
    // 5, a creature at local (8, 0, 2) has its nearest point at (5, 0, 2) and is pushed straight
    // off that face.
    Vector3 local = t.InverseTransformPoint(p) - box->center();
    Vector3 half = box->size() * 0.5f;
    Vector3 nearest{Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                    Mathf::Clamp(local.z, -half.z, half.z)};
    Vector3 c = t.TransformPoint(nearest + box->center());
    Vector3 d{p.x - c.x, 0, p.z - c.z};
    // Inside the box the nearest point is the creature's own position and d is zero, so the
    // backward direction stands.
    if (d.sqrMagnitude() > 1e-6f) away = d;
  }
  away.y = 0;
  if (away.sqrMagnitude() < 1e-8f) return;
  const float walk = _xpAnimal->_speed + static_cast<float>(_xpAnimal->level);
  // With contactReach 1 and a walk of 8 this is 1 + 2.8 + 0.3 = 4.1 units, a speed of 20.5 over
  // 0.2 s.
  const float distance = contactReach + walk * kRecoilReturn + kRecoilSlack;
  Vector3 v = rb->velocity();
  rb->setVelocity(Vector3{0, v.y, 0} + away.normalized() * (distance / kPushTime));
}

// Drops only the horizontal speed, so a fall goes on. An ability begun during the recoil may have
// made the body kinematic, hence the check.
void PlayerController::EndRecoil() {
  Rigidbody* rb = _rb.get();
  if (!rb || rb->isKinematic()) return;
  rb->setVelocity({0, rb->velocity().y, 0});
}

void PlayerController::Jump() { StartCoroutine(JumpCo()); }
void PlayerController::Land() { StartCoroutine(LandingCo()); }

// Ends with FireBeam set and the gate shut; LandingCo releases both. The shut gate keeps Steer's
// idle branch from zeroing the velocity in mid-jump.
Routine PlayerController::JumpCo() {
  FireBeam = true;
  if (PlayGates::driver) PlayGates::driver->_canmove = false;
  Trigger("Jump");
  co_await WaitForSeconds(0.8f);
  if (Rigidbody* rb = _rb.get()) rb->AddForce(Vector3::up() * 15000.0f, ForceMode::Impulse);
  if (AudioSource* as = _as.get(); as && JumpSound) as->PlayOneShot(JumpSound);
  co_await WaitForSeconds(0.05f);
  if (Rigidbody* rb = _rb.get()) rb->AddForce(transform().forward() * 5000.0f, ForceMode::Impulse);
}

Routine PlayerController::LandingCo() {
  if (Rigidbody* rb = _rb.get()) rb->AddForce(Vector3::down() * 20000.0f, ForceMode::Impulse);
  if (AudioSource* as = _as.get(); as && LandSound) as->PlayOneShot(LandSound);
  co_await WaitForSeconds(0.5f);
  if (PlayGates::driver) PlayGates::driver->_canmove = true;
  FireBeam = false;
}

void PlayerController::LastRoar() { StartCoroutine(LastRoarCo()); }

// The body turns kinematic before the roar, so forces no longer move it during the animation.
Routine PlayerController::LastRoarCo() {
  co_await WaitForSeconds(0.1f);
  if (Rigidbody* rb = _rb.get()) rb->setIsKinematic(true);
  Trigger("FinalRoar");
}

}  // namespace gs
