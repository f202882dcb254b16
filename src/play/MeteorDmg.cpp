/*
 * Turns the rock's first collision into one sphere-cast blast and one ground effect. A rock that
 * sinks below the controller's KillHeight without hitting anything is ended with no blast.
 */
#include "play/MeteorDmg.h"

#include "engine/physics/Collider.h"
#include "play/MeteorController.h"
#include "play/health.h"

namespace gs {

void MeteorDmg::OnEnable() { struck_ = false; }

void MeteorDmg::FixedUpdate() {
  MeteorController* m = MController.get();
  if (m && !struck_ && transform().position().y < m->KillHeight) m->EndWithoutImpact();
}

void MeteorDmg::OnCollisionEnter(Collision&) {
  if (struck_) return;
  // Set before the blast, so further contacts return at the top, and FixedUpdate no longer ends
  // this rock as a miss, until OnEnable clears it.
  struck_ = true;
  UpdateRayCast();
  if (MeteorController* m = MController.get()) m->GroundHitEffect();
}

void MeteorDmg::UpdateRayCast() {
  origin = transform().position();
  direction = transform().forward();
  Physics::SphereCastAll(hits_, origin, sphereRadius, direction, maxDistance, layerMask);
  for (const RaycastHit& hit : hits_) {
    if (!hit.collider) continue;
    // Once per collider: a target with several colliders takes the blast several times.
    if (auto* hp = hit.collider->gameObject()->GetComponent<health>()) {
      CurrrentHitDistance = hit.distance;
      hp->TakeDamageWithMeteor(meteorDmg);
    }
  }
}

}  // namespace gs
