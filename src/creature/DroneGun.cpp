#include "creature/DroneGun.h"

#include "opponents/Kel_ObjectPooler.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "core/PlayGates.h"

namespace gs {

void DroneGun::OnEnable() {
  StartCoroutine(StartFire());
  if (PlayGates* gm = PlayGates::driver; gm && gm->UseMeteor) {
    gm->UseMeteor = false;
    gm->IsMeteorFalling = false;
  }
}

void DroneGun::OnDisable() {
  SetActive(InnerDrone, false);
  if (PlayGates* gm = PlayGates::driver; gm && !gm->UseMeteor) gm->UseMeteor = true;
}

void DroneGun::Firing() { StartCoroutine(StartFire()); }

Routine DroneGun::StartFire() {
  if (AudioSource* s = _aSource.get()) {
    s->clip = EnergyAbzorb;
    s->Play();
  }
  SetActive(EnergyPartical, true);
  co_await WaitForSeconds(2);
  SetActive(InnerDrone, true);
  if (AudioSource* s = _aSource.get()) s->clip = GunFire;
  SetActive(EnergyPartical, false);
  Kel_ObjectPooler* pool = Kel_ObjectPooler::instance;
  if (!pool || !pool->CanSpawn(kBulletPool)) {
    Log::Error(std::string("DroneGun: no pool with tag '") + kBulletPool + "'; the drone does not fire");
    co_return;
  }
  float t = 10;
  do {
    co_await WaitForSeconds(0.1f);
    if (AudioSource* s = _aSource.get()) s->Play();
    t = t - t * Time::deltaTime();
    if (Kel_ObjectPooler* p = Kel_ObjectPooler::instance)
      if (GameObject* muzzle = SpawnPoint.get())
        if (p->SpawnFromPool(kBulletPool, muzzle->transform().position(), muzzle->transform().rotation())) ++shots_;
  } while (t > 0);
}

}  // namespace gs
