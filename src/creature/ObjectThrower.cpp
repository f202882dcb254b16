/*
 * Throws one pooled projectile per spawn point from a coroutine, arming each for the creature that
 * owns the thrower, then disables its own object.
 */
#include "creature/ObjectThrower.h"

#include "arena/xpAnimal.h"
#include "creature/hitBox.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/diag/Log.h"

namespace gs {

void ObjectThrower::OnEnable() { StartCoroutine(StartFire()); }

void ObjectThrower::Throw() { StartCoroutine(StartFire()); }

Routine ObjectThrower::StartFire() {
  Kel_ObjectPooler* pool = Kel_ObjectPooler::instance;
  // With no spawn points there is nothing to report, so the pool is not checked.
  if (!_spawnPoint.empty() && (!pool || !pool->CanSpawn(ObjectToThrowName))) {
    Log::Error("ObjectThrower: no pool with tag '" + ObjectToThrowName + "'; nothing thrown");
  } else {
    // The creature throwing: its damage, its points.
    Handle<xpAnimal> owner = GetComponentInParent<xpAnimal>();
    for (size_t i = 0; i < _spawnPoint.size(); ++i) {
      co_await WaitForSeconds(0.1f);
      GameObject* at = _spawnPoint[i].get();
      if (Kel_ObjectPooler* p = Kel_ObjectPooler::instance; p && at)
        if (hitBox::ArmShot(p->SpawnFromPool(ObjectToThrowName, at->transform().position(), at->transform().rotation()), owner.get())) ++thrown_;
      co_await EndOfFrame();
    }
  }
  // Reached after an error too, so that switching the object on again always triggers a new
  // OnEnable.
  gameObject()->SetActive(false);
}

}  // namespace gs
