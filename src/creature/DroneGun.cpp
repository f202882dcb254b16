/*
 * Runs the drone's fire as a coroutine started on enable: a charging phase, then one Shoot for
 * each elapsed tick. Shoot turns the muzzle through AimAt before it takes a bullet from the pool
 * at that position and rotation, so the aim must come first. Enabling and disabling also switch
 * the meteor flags on PlayGates.
 */
#include "creature/DroneGun.h"

#include <cmath>

#include "arena/xpAnimal.h"
#include "creature/hitBox.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/loop/TickClock.h"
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

void DroneGun::AimAt(GameObject& muzzle, const xpAnimal* owner) {
  Transform& m = muzzle.transform();
  // Captured before the first turn; on later calls the muzzle may already be pointing at a target.
  if (!restKnown_) {
    restAim_ = m.localRotation();
    restKnown_ = true;
  }
  const Transform* body = owner ? &owner->transform() : nullptr;
  const Vector3 from = m.position();
  const Vector3 ahead = body ? body->forward() : m.forward();
  const float minCos = std::cos(kAimHalfAngle * Mathf::Deg2Rad);
  GameObject* best = nullptr;
  // Distances are compared squared, so the limit starts at 1600 and tightens to each nearer target
  // found.
  float bestD = kAimRange * kAimRange;
  auto consider = [&](GameObject* g) {
    // Not what is already going: a building's collider goes off as it collapses.
    auto* box = g->GetComponent<BoxCollider>();
    if (!g->activeInHierarchy() || (box && !box->enabled())) return;
    Vector3 to = g->transform().position() - (body ? body->position() : from);
    to.y = 0;
    const float d = to.sqrMagnitude();
    // A target practically on the spot has no usable direction, and the division below needs a
    // distance above zero.
    if (d >= bestD || d < 1e-4f) return;
    // The cosine of 70 degrees is about 0.34: a target 60 degrees off scores 0.5 and stays, one 80
    // degrees off scores 0.17 and is passed over.
    if (Vector3::Dot(to / std::sqrt(d), Vector3{ahead.x, 0, ahead.z}.normalized()) < minCos) return;
    bestD = d;
    best = g;
  };
  for (const char* tag : {"Boat", "Cars", "Bikes", "SmallObjects", "Tank", "Helicopter", "Buildings"})
    GameObject::ForEachWithTag(tag, consider);
  GameObject::ForEachWithTag("Enemy", [&](GameObject* g) {
    const auto* rival = g->GetComponent<xpAnimal>();
    // Only living rivals of a lower level count, and without an owner none do.
    if (owner && rival && !rival->_isdead && rival->level < owner->level) consider(g);
  });
  if (!best) {
    m.SetLocalRotation(restAim_);
    return;
  }
  // At the middle of the target's height, where its collider is.
  Vector3 at = best->transform().position() + Vector3{0, 0.6f, 0};
  if (auto* box = best->GetComponent<BoxCollider>()) at = best->transform().TransformPoint(box->center());
  const Vector3 dir = at - from;
  if (dir.sqrMagnitude() > 1e-4f) m.SetRotation(Quaternion::LookRotation(dir));
}

void DroneGun::Shoot(xpAnimal* owner) {
  Kel_ObjectPooler* p = Kel_ObjectPooler::instance;
  GameObject* muzzle = SpawnPoint.get();
  if (!p || !muzzle) return;
  AimAt(*muzzle, owner);
  if (hitBox::ArmShot(p->SpawnFromPool(kBulletPool, muzzle->transform().position(), muzzle->transform().rotation()), owner))
    ++shots_;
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
  // Held as a handle and looked up again for each shot, since the creature may go away between
  // ticks.
  Handle<xpAnimal> owner = GetComponentInParent<xpAnimal>();
  float t = 10;
  // One shot every 0.1 s counted from the first: as many a second at any frame rate.
  TickClock ticks(0.1f);
  do {
    co_await ticks.Next();
    for (int n = ticks.Take(); n > 0 && t > 0; --n) {
      if (AudioSource* s = _aSource.get()) s->Play();
      // Each shot takes a share of t, not a fixed amount: with 0.02 s frames 10 becomes 9.8, then
      // 9.604. It shrinks without running out, so the fire is not limited to ten seconds.
      t = t - t * Time::deltaTime();
      Shoot(owner.get());
    }
  } while (t > 0);
}

}  // namespace gs
