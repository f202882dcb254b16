#include "opponents/bullet.h"

#include "opponents/CheckTrigger.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "core/Destructible.h"
#include "engine/diag/Statics.h"

namespace gs {

int ProjectileDamage::playerStrikes[ProjectileDamage::kKinds] = {};

void ProjectileDamage::ResetStrikes() {
  for (int& n : playerStrikes) n = 0;
}

GS_RESET_STATICS(ProjectileDamage) { ProjectileDamage::ResetStrikes(); }

void bullet::IgnoreUnitVolumes() {
  Physics::IgnoreLayerCollision(kLayer, kLayer);
  Physics::IgnoreLayerCollision(kLayer, CheckTrigger::kLayer);
}

bool bullet::UsableTemplate(const GameObject& templ) {
  return !templ.GetComponent<bullet>() || templ.GetComponent<Rigidbody>();
}

void bullet::Awake() { _rb = GetComponent<Rigidbody>(); }

void bullet::OnEnable() { StartCoroutine(TurnOffCo()); }

// One physics step of force, not an impulse. A projectile handed out again in flight keeps
// its speed and gets another push, and its life is not restarted.
void bullet::OnObjectSpawn() {
  if (Rigidbody* rb = _rb.get()) rb->AddForce(transform().forward() * kLaunchForce, ForceMode::Force);
}

Routine bullet::TurnOffCo() {
  co_await WaitForSeconds(kLifetime);
  if (Rigidbody* rb = _rb.get()) rb->setVelocity({});
  gameObject()->SetActive(false);
}

void bullet::OnTriggerEnter(Collider&) {
  if (Rigidbody* rb = _rb.get()) rb->setVelocity({});
  Kel_ObjectPooler::SpawnEffect("SmallExplosion", transform().position());
  gameObject()->SetActive(false);
}

void ProjectileDamage::OnTriggerEnter(Collider& other) {
  // The creature's body owns its contact and hit volumes: a strike on them is a strike on it.
  GameObject* o = other.gameObject();
  if (!o->GetComponent<Destructible>())
    if (Rigidbody* rb = other.attachedRigidbody()) o = rb->gameObject();
  if (!o->CompareTag("Player") && !o->CompareTag("Enemy")) return;
  auto* hp = o->GetComponent<Destructible>();
  if (!hp) return;
  if (o->CompareTag("Player")) ++playerStrikes[kind];
  hp->TakeDamageWithMeteor(damage);
}

}  // namespace gs
