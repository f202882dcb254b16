#include "play/HoleDmg.h"

#include "platform/physics/Collision.h"
#include "play/health.h"

namespace gs {

void HoleDmg::OnCollisionEnter(Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !(other->CompareTag("Enemy") || other->CompareTag("Player"))) return;
  if (auto* hp = other->GetComponent<health>()) hp->TakeDamageWithMeteor(Damage);
}

}  // namespace gs
