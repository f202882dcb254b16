/*
 * Passes collision and trigger entries to one check that damages only objects tagged Enemy or
 * Player, and only when they carry a health component.
 */
#include "play/HoleDmg.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "play/health.h"

namespace gs {

void HoleDmg::Hurt(GameObject* other) {
  if (!other || !(other->CompareTag("Enemy") || other->CompareTag("Player"))) return;
  if (auto* hp = other->GetComponent<health>()) hp->TakeDamageWithMeteor(Damage);
}

void HoleDmg::OnCollisionEnter(Collision& collision) { Hurt(collision.gameObject()); }

void HoleDmg::OnTriggerEnter(Collider& other) { Hurt(other.gameObject()); }

}  // namespace gs
