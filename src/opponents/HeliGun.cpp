/*
 * Fires in bursts under a per-frame check. `Fire` means busy: it is raised for a shot or a pause
 * and lowered by the coroutine that ends it, while `FiringTime` counts the shots left.
 */
#include "opponents/HeliGun.h"

#include "opponents/HeliController.h"
#include "opponents/TankController.h"
#include "core/PlayGates.h"

namespace gs {

void HeliGun::Start() {
  flight_ = GetComponentInParent<HeliController>();
  StartCoroutine(FindTarget());
}

Routine HeliGun::FindTarget() {
  co_await WaitForSeconds(1);
  target = TankController::FindAimPoint();
}

bool HeliGun::shotDown() const {
  HeliController* f = flight_.get();
  // A gun without a flight component above it counts as not shot down.
  return f && !f->enabled();
}

void HeliGun::LateUpdate() {
  if (shotDown()) return;
  if (GameObject* t = target.get()) transform().LookAt(t->transform().position());
  if (Fire) return;
  PlayGates* gm = PlayGates::driver;
  const bool running = gm && gm->GameStart;
  if (FiringTime > 0 && running) {
    Fire = true;
    StartCoroutine(StartFire());
  } else if (running) {
    StartCoroutine(StopFiring());
  }
}

void HeliGun::Firing() { StartCoroutine(StartFire()); }

Routine HeliGun::StartFire() {
  FiringTime -= 1;
  TankController::PlayShot(_aSource, _flash);
  TankController::Launch("ChopperBullets", SpawnPoint);
  co_await WaitForSeconds(1);
  Fire = false;
}

Routine HeliGun::StopFiring() {
  Fire = true;
  co_await WaitForSeconds(10);
  // Refilled only after the pause: 5 shots bring the count to 0, 10 s pass, then 10 more follow.
  FiringTime = 10;
  Fire = false;
}

}  // namespace gs
