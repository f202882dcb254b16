/*
 * Runs the creature's abilities as timed sequences: a start locks movement and sets the shared
 * busy flag PlayerController::FireBeam, plays the animation, waits, then carries out the attack;
 * its stop cancels the wait and clears the flag. PlayerController's button handlers call the
 * starts and stops, while the drone and the transformation come through events subscribed in
 * OnEnable. FireBeam and the movement gate in PlayGates are also written by PlayerController's
 * jump, so the last writer decides whether the creature can steer.
 */
#include "creature/PlayerAbilities.h"

#include "creature/DroneAbility.h"
#include "creature/ObjTransformController.h"
#include "creature/PlayerController.h"
#include "creature/RotateManager.h"
#include "creature/TransformAbility.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "core/PlayGates.h"

namespace gs {

namespace {
void SetAll(const std::vector<Handle<GameObject>>& list, bool on) {
  for (const auto& h : list) SetActive(h, on);
}
}  // namespace

// Looks the controller up on first use, so an ability asked for before Start still finds it. The
// result can be null, and callers test it before reaching for the body, animator or voice.
PlayerController* PlayerAbilities::Controller() {
  if (!PlayerControler) PlayerControler = GetComponent<PlayerController>();
  return PlayerControler;
}

void PlayerAbilities::Start() {
  PlayerControler = GetComponent<PlayerController>();
  // The look-input turner sits on the camera's follow point, built after the creatures.
  if (!_rotateManager)
    if (GameObject* follow = GameObject::Find("FollowRef")) _rotateManager = follow->GetComponent<RotateManager>();
}

void PlayerAbilities::OnEnable() {
  droneOn_ = DroneAbility::DoDrone.Subscribe([this] { DroneOut(true); });
  droneOff_ = DroneAbility::StopDrone.Subscribe([this] { DroneOut(false); });
  transformOn_ = TransformAbility::DoTransform.Subscribe([this] { TransformStart(); });
  transformOff_ = TransformAbility::StopTransform.Subscribe([this] { TransformStop(); });
}

void PlayerAbilities::OnDisable() {
  DroneAbility::DoDrone.Unsubscribe(droneOn_);
  DroneAbility::StopDrone.Unsubscribe(droneOff_);
  TransformAbility::DoTransform.Unsubscribe(transformOn_);
  TransformAbility::StopTransform.Unsubscribe(transformOff_);
  // The stop methods that normally clear these do not run here. With runWindingUp_ false, a later
  // RunAbilityStop does not take the run for one cut short and leaves movement alone.
  beamActive_ = rageActive_ = runWindingUp_ = false;
}

void PlayerAbilities::DroneOut(bool on) { SetActive(_drone, on); }

void PlayerAbilities::TransformStart() {
  GameObject* t = _transformation.get();
  if (!t) return;
  // Growing starts when the object is switched on; one still on from the last use is
  // switched off first so it grows again.
  if (t->activeSelf()) t->SetActive(false);
  t->SetActive(true);
}

void PlayerAbilities::TransformStop() {
  if (GameObject* t = _transformation.get())
    if (auto* c = t->GetComponent<ObjTransformController>(); c && t->activeInHierarchy()) c->InnerObjDecrease();
}

void PlayerAbilities::SetBodyKinematic(bool on) {
  if (PlayerController* pc = Controller())
    if (Rigidbody* rb = pc->_rb.get()) rb->setIsKinematic(on);
}

// PlayerController::FixedUpdate returns before steering while this gate is false, so neither the
// joystick nor the idle braking touches the body.
void PlayerAbilities::SetCanMove(bool on) {
  if (PlayGates::driver) PlayGates::driver->_canmove = on;
}

// The ability clips share the controller's one audio source: a new clip replaces the last, and
// RunAbilityStop silences whichever is on it.
void PlayerAbilities::PlayVoice(const std::shared_ptr<const AudioClip>& clip) {
  PlayerController* pc = Controller();
  AudioSource* voice = pc ? pc->_as.get() : nullptr;
  if (!voice) return;
  voice->clip = clip;
  voice->Play();
}

void PlayerAbilities::SetBox(bool on) {
  if (Collider* c = _ownBox.get()) c->setEnabled(on);
}

// JumpDestroy alone picks the jump attack; every other combination fires the beam. ThrowAbility
// alone also switches the contact box off; with both flags set the box stays as it is.
// CheckAndStopAbility repeats these tests, so the flags must not change between press and release.
void PlayerAbilities::CheckingAbilityToDo() {
  if (!JumpDestroy || ThrowAbility) {
    beamCo_ = StartCoroutine(FireBeamCo());
    if (ThrowAbility && !JumpDestroy) SetBox(false);
  } else {
    jumpCo_ = StartCoroutine(JumpAttackCo());
  }
}

void PlayerAbilities::CheckAndStopAbility() {
  if (!JumpDestroy || ThrowAbility) {
    FireBeamStop();
    if (ThrowAbility && !JumpDestroy) SetBox(true);
  } else {
    StartCoroutine(JumpLandCo());
  }
}

void PlayerAbilities::CheckingRageAbilityToDo() { runCo_ = StartCoroutine(RunAbilityCo()); }
void PlayerAbilities::CheckAndStopRageAbility() { RunAbilityStop(); }

Routine PlayerAbilities::FireBeamCo() {
  beamActive_ = true;
  SetCanMove(false);
  SetBodyKinematic(true);
  PlayerController::FireBeam = true;
  PlayerController* pc = Controller();
  if (Animator* a = pc ? pc->_anim.get() : nullptr) {
    a->SetBool("Attacking", true);
    a->SetTrigger("FireAttack");
  }
  co_await WaitForSeconds(BeamStartDelay);
  SetAll(fireCollider, true);
}

void PlayerAbilities::FireBeamStop() {
  // Without this, a release at 0.4 s with a BeamStartDelay of 1 would be followed by the fire
  // volumes coming on at 1 s.
  StopCoroutine(beamCo_);
  beamCo_ = {};
  beamActive_ = false;
  PlayerController* pc = Controller();
  if (Animator* a = pc ? pc->_anim.get() : nullptr) a->SetBool("Attacking", false);
  SetAll(fireCollider, false);
  PlayerController::FireBeam = false;
  SetCanMove(true);
  SetBodyKinematic(false);
}

Routine PlayerAbilities::JumpAttackCo() {
  beamActive_ = true;
  PlayVoice(BeamAttackClip);
  PlayerController::FireBeam = true;
  SetCanMove(false);
  SetBodyKinematic(false);
  PlayerController* pc = Controller();
  if (Animator* a = pc ? pc->_anim.get() : nullptr) a->SetTrigger("JumpAttack");
  co_await WaitForSeconds(JumpStandDelay);
  SetBodyKinematic(true);
  Rigidbody* rb = pc ? pc->_rb.get() : nullptr;
  if (rb) {
    rb->AddForce(Vector3::up() * 20000.0f, ForceMode::Impulse);
    rb->AddForce(transform().forward() * 10000.0f, ForceMode::Impulse);
  }
  co_await WaitForSeconds(1);
  // Looked up again after the wait, since the rigidbody may have gone during that second.
  if (Rigidbody* body = pc ? pc->_rb.get() : nullptr) body->AddForce(Vector3::down() * 100000.0f, ForceMode::Impulse);
}

// Cancelling jumpCo_ drops the steps still waiting: with the default JumpStandDelay of 0.5, a
// release at 0.3 s skips both later stages, one at 1 s only the downward push.
Routine PlayerAbilities::JumpLandCo() {
  StopCoroutine(jumpCo_);
  jumpCo_ = {};
  beamActive_ = false;
  SetCanMove(true);
  PlayerController::FireBeam = false;
  co_await NextFrame();
}

// During the wind-up the body is kinematic and steering is gated; after RunStandDelay both are
// freed and the damage box comes on. RunAttacking selects the triple-speed branch in Steer, tested
// ahead of FireBeam, so the busy flag blocks ordinary walking but not the run.
Routine PlayerAbilities::RunAbilityCo() {
  rageActive_ = true;
  runWindingUp_ = true;
  SetBodyKinematic(true);
  SetCanMove(false);
  PlayerController* pc = Controller();
  if (pc) pc->RunAttacking = true;
  PlayerController::FireBeam = true;
  if (Animator* a = pc ? pc->_anim.get() : nullptr) {
    a->SetBool("RunAttacking", true);
    a->SetTrigger("RunAttack");
  }
  PlayVoice(RageAttackClip);
  SetAll(_runBoosters, true);
  co_await WaitForSeconds(RunStandDelay);
  runWindingUp_ = false;
  SetBodyKinematic(false);
  SetCanMove(true);
  if (pc) SetActive(pc->_abilityDamageBox, true);
}

void PlayerAbilities::RunAbilityStop() {
  StopCoroutine(runCo_);
  runCo_ = {};
  // Read before it is cleared, because the release at the end depends on it. With the default
  // RunStandDelay of 0.8, a stop at 0.5 s gives true; one at 2 s gives false, as the routine has
  // already freed the creature.
  const bool cutShort = runWindingUp_;
  runWindingUp_ = false;
  rageActive_ = false;
  PlayerController* pc = Controller();
  if (AudioSource* voice = pc ? pc->_as.get() : nullptr) voice->Stop();
  PlayGates* gm = PlayGates::driver;
  const bool playing = gm && gm->GameStart;
  if (pc && playing) SetActive(pc->_abilityDamageBox, false);
  PlayerController::FireBeam = false;
  if (Animator* a = pc ? pc->_anim.get() : nullptr) a->SetBool("RunAttacking", false);
  if (pc) pc->RunAttacking = false;
  SetAll(_runBoosters, false);
  // A run stopped during its wind-up never freed the creature; free it now, while play is on.
  if (cutShort && playing) {
    SetBodyKinematic(false);
    SetCanMove(true);
  }
}

// These four keep no coroutine handle, so ending an ability does not cut an effect short.
void PlayerAbilities::HitGroundImpact() { StartCoroutine(GroundImpCo()); }
void PlayerAbilities::LandEfffect() { StartCoroutine(LandEffectCo()); }
void PlayerAbilities::TurnOnThrowItem() { StartCoroutine(ThrowItemCo()); }
void PlayerAbilities::TurnCaptainShield() { StartCoroutine(ThrowShieldCo()); }

void PlayerAbilities::JumpForceAdd() {
  if (PlayerController* pc = Controller())
    if (Rigidbody* rb = pc->_rb.get()) rb->AddForce(transform().up() * 1000000.0f, ForceMode::Force);
}

Routine PlayerAbilities::GroundImpCo() {
  GameObject* fx = GroundImpactEffect.get();
  if (!fx) co_return;
  // Placed before it is switched on, so that it does not show for a moment where it last played.
  fx->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  fx->SetActive(true);
  co_await WaitForSeconds(3);
  SetActive(GroundImpactEffect, false);
}

Routine PlayerAbilities::LandEffectCo() {
  GameObject* fx = JumpLandEffect.get();
  if (!fx) co_return;
  fx->transform().SetPosition(transform().position());
  fx->SetActive(true);
  co_await WaitForSeconds(3);
  SetActive(JumpLandEffect, false);
}

Routine PlayerAbilities::ThrowItemCo() {
  SetActive(_throwItem, true);
  co_await NextFrame();
}

Routine PlayerAbilities::ThrowShieldCo() {
  // A creature that carries no shield has nothing to throw.
  if (!MoveAbleShield) co_return;
  // MoveAbleShield stands in for HandShield for 4 s, then the two swap back.
  SetActive(HandShield, false);
  SetActive(MoveAbleShield, true);
  if (Component* r = _rotateManager.get()) r->setEnabled(false);
  co_await WaitForSeconds(4);
  PlayVoice(BeamAttackClip);
  if (Component* r = _rotateManager.get()) r->setEnabled(true);
  SetActive(MoveAbleShield, false);
  SetActive(HandShield, true);
}

}  // namespace gs
