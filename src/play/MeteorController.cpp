#include "play/MeteorController.h"

#include "arena/xpAnimal.h"
#include "core/SoundCues.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "play/GameManager.h"

namespace gs {

namespace {
int impactCount = 0;
GS_RESET_STATICS(MeteorController) { impactCount = 0; }

}  // namespace

int MeteorController::impacts() { return impactCount; }

void MeteorController::OnEnable() {
  falling_ = false;
  ending_ = false;
  SetActive(Meteor, false);
  SetActive(ExplosionPartical, false);
  SetActive(GroundDmgEffect, false);
  SetActive(WarningArea, true);
  // The marked spot beeps as it shows; the pool's first fill is no strike.
  if (GameManager* gm = GameManager::Instance; gm && gm->GameStart) SoundCues::Raise(SoundCue::MeteorWarning);
  StartCoroutine(MeteorFallCo());
}

Routine MeteorController::MeteorFallCo() {
  co_await WaitForSeconds(MeteorFallTime - static_cast<float>(xpAnimal::CurrentLevel));
  GameManager* gm = GameManager::Instance;
  GameObject* rock = Meteor.get();
  if (gm && gm->GameStart && gm->IsMeteorFalling && rock) {
    if (GameObject* from = MeteorSpawnPoint.get())
      rock->transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
    if (auto* rb = rock->GetComponent<Rigidbody>()) {
      rb->setVelocity(Vector3::zero());
      rb->setAngularVelocity(Vector3::zero());
    }
    rock->SetActive(true);
    falling_ = true;
    StartCoroutine(FallWatchCo());
  } else {
    StartCoroutine(TurnOffThisObject());
  }
}

Routine MeteorController::FallWatchCo() {
  co_await WaitForSeconds(MaxFallTime);
  if (falling_) EndWithoutImpact();
}

void MeteorController::EndWithoutImpact() {
  if (!falling_) return;
  falling_ = false;
  SetActive(Meteor, false);
  SetActive(WarningArea, false);
  StartCoroutine(TurnOffThisObject());
}

void MeteorController::GroundHitEffect() {
  if (!falling_) return;  // one blast per strike, however many contacts the last step had
  falling_ = false;
  ++impactCount;
  GameObject* rock = Meteor.get();
  if (AudioSource* a = _ad.get()) a->Play();
  SetActive(WarningArea, false);
  SetActive(GroundDmgEffect, true);
  // The blast goes up where the rock struck (a roof, a car), not only on the marked spot.
  if (GameObject* boom = ExplosionPartical.get()) {
    if (rock) boom->transform().SetPosition(rock->transform().position());
    boom->SetActive(true);
  }
  if (rock) {
    if (auto* rb = rock->GetComponent<Rigidbody>()) rb->setVelocity(Vector3::zero());
    rock->SetActive(false);
  }
  StartCoroutine(TurnOffThisObject());
}

Routine MeteorController::TurnOffThisObject() {
  if (ending_) co_return;
  ending_ = true;
  co_await WaitForSeconds(DestroyItselfTime);
  // Only the strike the driver is waiting on may clear its flag: a late finisher must not
  // let a second meteor fall while the current one is still on its way.
  GameManager* gm = GameManager::Instance;
  if (gm && gm->lastMeteor() == gameObject()) gm->IsMeteorFalling = false;
  gameObject()->SetActive(false);
}

}  // namespace gs
