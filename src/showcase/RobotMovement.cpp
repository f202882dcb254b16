/*
 * Drives the robot from player input. Update probes the ground, informs the animator and handles
 * the triggers, then steers and picks weapons unless a wait holds `active` down. Shots and the
 * jump's push come from animator events hooked up in Start, not straight from the key press. The
 * change methods swap one variant of a part for another and rely on the lists Start fills.
 */
#include "showcase/RobotMovement.h"

#include "core/Controls.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "showcase/RobotTables.h"
#include "showcase/ScenePath.h"
#include "showcase/ShowcaseAudio.h"
#include "showcase/TRweapon.h"

namespace gs {

namespace {
constexpr float kAirTurnPerFrame = 0.5f;
constexpr float kAirPushPerFrame = 0.1f;
constexpr float kAuthoredFrameRate = 60;
constexpr float kPickSeconds = 0.25f;
constexpr float kJumpLockSeconds = 0.15f;
constexpr float kNoJumpSeconds = 0.6f;

TRweapon* WeaponOn(const Handle<GameObject>& w) {
  GameObject* g = w.get();
  // A hidden gun yields null, so an animation event that arrives after the weapon was put away
  // fires nothing.
  if (!g || !g->activeSelf()) return nullptr;
  return g->GetComponentInChildren<TRweapon>();
}
}  // namespace

RobotMovement::Paths RobotMovement::Defaults(const char* part) { return VariantPaths("PLAYER", part); }

void RobotMovement::Start() {
  trans = &transform();
  anim = GetComponent<Animator>();
  rigid = GetComponent<Rigidbody>();
  run = 1;
  active = true;
  // Remembered for the restart key.
  spawn_ = transform().position();
  spawnRotation_ = transform().rotation();
  LookUpParts(Shead, Ghead, "RobotMovement");
  LookUpParts(Sbody, Gbody, "RobotMovement");
  LookUpParts(Sarms, Garms, "RobotMovement");
  LookUpParts(Slegs, Glegs, "RobotMovement");
  LookUpParts(Sface, Gface, "RobotMovement");
  // Everything is hidden first, so only the variants worn next are visible. No face is among those
  // picked below.
  for (size_t i = 0; i < 6; ++i)
    for (Objects* list : {&Ghead, &Gbody, &Garms, &Glegs, &Gface}) ShowIf((*list)[i], false);
  WearRandomVariants({{&Ghead, &head}, {&Gbody, &body}, {&Garms, &arms}, {&Glegs, &legs}});
  if (Animator* a = anim.get()) {
    a->AddEventHandler("jump", [this] { jump(); }, this);
    a->AddEventHandler("gun", [this] { gun(); }, this);
    a->AddEventHandler("shot", [this] { shot(); }, this);
    a->AddEventHandler("fire", [this] { fire(); }, this);
  }
}

void RobotMovement::Change(Objects& list, int& current, int next, const char* what) {
  if (!IsVariant(next)) {
    Log::Error(std::string("RobotMovement: there is no ") + what + " variant " + std::to_string(next));
    return;
  }
  // Hiding before showing means that picking the variant already worn leaves it visible. `current`
  // is used as an index unchecked, so it must hold a valid variant.
  ShowIf(list[static_cast<size_t>(current)], false);
  ShowIf(list[static_cast<size_t>(next)], true);
  current = next;
}

void RobotMovement::changehead(int newhead) {
  // Must precede Change, which overwrites `head`. The check keeps a rejected number from taking
  // the face off a head that stays on.
  if (IsVariant(newhead)) ShowIf(Gface[static_cast<size_t>(head)], false);
  Change(Ghead, head, newhead, "head");
}
void RobotMovement::changearms(int newarms) { Change(Garms, arms, newarms, "arms"); }
void RobotMovement::changebody(int newbody) { Change(Gbody, body, newbody, "body"); }
void RobotMovement::changelegs(int newlegs) { Change(Glegs, legs, newlegs, "legs"); }

void RobotMovement::pickweapon(int newweapon) {
  Animator* a = anim.get();
  switch (newweapon) {
    case 0:
      weapon = 0;
      ShowIf(weaponA, false);
      ShowIf(weaponB, false);
      if (a) {
        // Each call removes a quarter of the weight, 1 to 0.75 to 0.5625, so the holster key fades
        // the layer out while held.
        a->SetLayerWeight(1, Mathf::Lerp(a->GetLayerWeight(1), 0.0f, 0.25f));
        a->SetLayerWeight(2, Mathf::Lerp(a->GetLayerWeight(2), 0.0f, 0.25f));
      }
      break;
    case 1:
      StartCoroutine(wait(0.5f));
      if (a) {
        a->SetLayerWeight(1, 1);
        a->SetLayerWeight(2, 0);
        a->Play("grab", 0);
      }
      StartCoroutine(delaypickwa());
      break;
    case 2:
      StartCoroutine(wait(0.5f));
      if (a) {
        a->SetLayerWeight(1, 0);
        a->SetLayerWeight(2, 1);
        a->Play("grab", 2);
      }
      StartCoroutine(delaypickwb());
      break;
    default:
      break;
  }
}

// Input is held off while any wait runs; overlapping waits end with the last one.
Routine RobotMovement::wait(float seconds) {
  // Picking a gun starts waits of 0.5 and 1 second: the count goes to 2, drops to 1 at the half
  // second with input still off, and reaches 0 at the full second.
  ++waits_;
  active = false;
  co_await WaitForSeconds(seconds);
  if (--waits_ == 0) active = true;
}

Routine RobotMovement::nojump() {
  co_await WaitForSeconds(kNoJumpSeconds);
  jumping = false;
}

// The weapon appears in the hand halfway through the grab.
Routine RobotMovement::delaypickwa() {
  co_await WaitForSeconds(kPickSeconds);
  // Changes together with the models, so until the pick delay ends the animator and triggers still
  // see the previous weapon.
  weapon = 1;
  ShowIf(weaponB, false);
  ShowIf(weaponA, true);
}

Routine RobotMovement::delaypickwb() {
  co_await WaitForSeconds(kPickSeconds);
  weapon = 2;
  ShowIf(weaponA, false);
  ShowIf(weaponB, true);
}

void RobotMovement::jump() {
  ShowcaseAudio::Play(Sound::Jump);
  // Added to the present velocity, so the robot keeps its running speed through the jump.
  if (Rigidbody* b = rigid.get()) b->setVelocity(b->velocity() + Vector3::up() * jumpforce);
}
void RobotMovement::gun() {
  if (TRweapon* w = WeaponOn(weaponA)) w->shot();
}
void RobotMovement::shot() {
  if (TRweapon* w = WeaponOn(weaponB)) w->shot();
}
void RobotMovement::fire() {
  if (TRweapon* w = WeaponOn(weaponB)) w->fire();
}

void RobotMovement::Ground() {
  // Three spheres sit one radius apart along the facing direction, and any hit counts, so a robot
  // half over an edge still stands. Their centres are half a radius up: with a radius of 0.2 they
  // reach 0.1 below the origin.
  const Vector3 feet = transform().position() + Vector3{0, kFootRadius * 0.5f, 0};
  const Vector3 fwd = transform().forward() * kFootRadius;
  grounded = Physics::CheckSphere(feet, kFootRadius, groundMask, QueryTriggers::Ignore) ||
             Physics::CheckSphere(feet + fwd, kFootRadius, groundMask, QueryTriggers::Ignore) ||
             Physics::CheckSphere(feet - fwd, kFootRadius, groundMask, QueryTriggers::Ignore);
}

void RobotMovement::Steer(float dt) {
  Animator* a = anim.get();
  Rigidbody* b = rigid.get();
  const float h = Input::GetAxis("Horizontal");
  const float v = Input::GetAxis("Vertical");
  if (grounded) {
    transform().Rotate(Vector3::up(), turnRate * h * dt, Space::World);
    const bool sprint = Controls::Held(Action::RobotRun);
    run = Mathf::MoveTowards(run, sprint ? 2.0f : 1.0f, runBlendRate * dt);
    const float strafe =
        Controls::Held(Action::RobotStrafeLeft) ? -1.0f : (Controls::Held(Action::RobotStrafeRight) ? 1.0f : 0.0f);
    // `run` moves between 1 and 2, so run - 1 is the blend: at 1.5, speeds of 2 and 6 would give
    // 4. The gradual move avoids a jump in speed when sprint is pressed.
    const float speed = v * Mathf::Lerp(walkspeed, runspeed, run - 1.0f);
    if (b) {
      Vector3 vel = transform().forward() * speed + transform().right() * (strafe * strafespeed);
      // The vertical part is kept, otherwise setting the velocity each frame would cancel falling
      // and the jump's push.
      vel.y = b->velocity().y;
      b->setVelocity(vel);
    }
    if (a) {
      a->SetFloat("walk", v);
      a->SetFloat("strafe", strafe);
      a->SetFloat("turn", h);
      a->SetFloat("run", run);
    }
    if (Controls::Down(Action::RobotJump)) {
      // Only asks for the animation; the push comes when its "jump" event calls jump().
      if (a) a->SetTrigger("jump");
      StartCoroutine(wait(kJumpLockSeconds));
      jumping = true;
      StartCoroutine(nojump());
    }
  } else {
    // Authored per frame of a 60 Hz display; scaled by the frame's length so a jump steers
    // the same at any frame rate.
    const float frames = dt * kAuthoredFrameRate;
    // A frame of 1/30 s counts as two authored frames, so full input turns by 0.5 * 2 = 1. Unlike
    // on the ground, the push below adds to the velocity.
    transform().Rotate(Vector3::up(), kAirTurnPerFrame * h * frames, Space::World);
    if (b) b->setVelocity(b->velocity() + transform().forward() * (kAirPushPerFrame * v * frames));
  }
}

void RobotMovement::Triggers() {
  Animator* a = anim.get();
  if (!a) return;
  const bool primary = Input::GetMouseButton(0) || Controls::Held(Action::RobotFire);
  const bool secondary = Input::GetMouseButton(1) || Controls::Held(Action::RobotSingleShot);
  const bool primaryDown = Input::GetMouseButtonDown(0) || Controls::Down(Action::RobotFire);
  const bool secondaryDown = Input::GetMouseButtonDown(1) || Controls::Down(Action::RobotSingleShot);
  // Flags are set on the press alone, and only while the other trigger is up. The weapon held at
  // that moment decides which flag.
  if (primaryDown && !secondary) {
    if (weapon == 1) a->SetBool("gun", true);
    if (weapon == 2) a->SetBool("fire", true);
  }
  if (secondaryDown && !primary && weapon == 2) a->SetBool("shot", true);
  if (Input::GetMouseButtonUp(0) || Controls::Up(Action::RobotFire)) {
    // Both flags are cleared whatever the weapon, since it may have changed since the press.
    a->SetBool("gun", false);
    a->SetBool("fire", false);
  }
  if (Input::GetMouseButtonUp(1) || Controls::Up(Action::RobotSingleShot)) a->SetBool("shot", false);
}

void RobotMovement::Update() {
  const float dt = Time::deltaTime();
  // First, so the animator and Steer use this frame's contact.
  Ground();
  Animator* a = anim.get();
  if (a) {
    a->SetBool("grounded", grounded);
    a->SetInteger("weapon", weapon);
  }
  // Releases count even while the robot is busy, so a trigger never sticks down.
  Triggers();
  // Picks and the restart key are held off too, and the body keeps its last velocity.
  if (!active) return;
  Steer(dt);
  // A held key picks, as a pressed button does.
  if (Controls::KeyHeld(Action::RobotPistol) || Controls::PadDown(Action::RobotPistol)) {
    pickweapon(1);
    // Steer will not run during the wait, so sideways speed is removed here or the robot would
    // slide on; falling continues.
    if (Rigidbody* b = rigid.get()) b->setVelocity({0, b->velocity().y, 0});
    StartCoroutine(wait(1.0f));
  } else if (Controls::KeyHeld(Action::RobotRifle) || Controls::PadDown(Action::RobotRifle)) {
    pickweapon(2);
    if (Rigidbody* b = rigid.get()) b->setVelocity({0, b->velocity().y, 0});
    StartCoroutine(wait(1.0f));
  } else if (Controls::KeyHeld(Action::RobotHolster) || Controls::PadDown(Action::RobotHolster)) {
    // No wait is started, so a held key calls this every frame.
    pickweapon(0);
  }
  // Back to the start, for a robot that fell off or got stuck behind cover.
  if (Controls::Down(Action::RobotRestart)) {
    transform().SetPositionAndRotation(spawn_, spawnRotation_);
    // Otherwise the speed of the fall would carry over to the start point.
    if (Rigidbody* b = rigid.get()) b->setVelocity(Vector3::zero());
  }
}

}  // namespace gs
