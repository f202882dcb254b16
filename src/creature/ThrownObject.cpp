#include "creature/ThrownObject.h"

#include "engine/physics/Collider.h"
#include "opponents/Kel_ObjectPooler.h"

namespace gs {

void ThrownObject::OnEnable() {
  ProjectilePlaceholder::OnEnable();
  burst_ = false;
}

void ThrownObject::Update() {
  // The burst waits for this frame's update so the hit volume beside it has had the contact.
  if (burst_) {
    Kel_ObjectPooler::SpawnEffect("SmallExplosion", transform().position());
    gameObject()->SetActive(false);
  }
}

// The flight (the projectile's, by physics steps) stops once the shot has burst.
void ThrownObject::FixedUpdate() {
  if (!burst_) ProjectilePlaceholder::FixedUpdate();
}

void ThrownObject::OnTriggerEnter(Collider& other) {
  if (other.isTrigger() || other.CompareTag("Player")) return;
  burst_ = true;
}

}  // namespace gs
