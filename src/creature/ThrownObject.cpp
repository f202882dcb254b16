#include "creature/ThrownObject.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "opponents/Kel_ObjectPooler.h"

namespace gs {

void ThrownObject::OnEnable() {
  age_ = 0;
  burst_ = false;
}

void ThrownObject::Update() {
  // The burst waits for this frame's update so the hit volume beside it has had the contact.
  if (burst_) {
    Kel_ObjectPooler::SpawnEffect("SmallExplosion", transform().position());
    gameObject()->SetActive(false);
    return;
  }
  const float dt = Time::deltaTime();
  age_ += dt;
  if (age_ >= lifetime) {
    gameObject()->SetActive(false);
    return;
  }
  transform().Translate(transform().forward() * (speed * dt), Space::World);
}

void ThrownObject::OnTriggerEnter(Collider& other) {
  if (other.isTrigger() || other.CompareTag("Player")) return;
  burst_ = true;
}

}  // namespace gs
