#include "opponents/CheckTrigger.h"

#include "opponents/Kel_ObjectPooler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "play/health.h"

namespace gs {

void CheckTrigger::Start() {
  _rb = GetComponentInParent<Rigidbody>();
  _as = GetComponent<AudioSource>();
}

GameObject* CheckTrigger::body() const {
  Transform* main = _mainParent.get();
  return main ? main->gameObject() : gameObject();
}

void CheckTrigger::Death() {
  _isdead = true;
  if (AudioSource* as = _as.get(); as && as->clip) as->Play();
  GameObject* tank = body();
  if (auto* rb = tank->GetComponent<Rigidbody>()) rb->setIsKinematic(true);
  if (auto* box = tank->GetComponent<BoxCollider>()) box->setEnabled(false);
  if (auto* own = GetComponent<BoxCollider>()) own->setEnabled(false);
  if (auto* hp = tank->GetComponent<health>()) hp->setEnabled(false);
  if (Animator* ac = _ac.get()) ac->SetTrigger("Die");
  health::SpawnEffect("CarExplosion", tank->transform().position());
  if (gameObject()->activeInHierarchy()) StartCoroutine(RemoveCo());
}

Routine CheckTrigger::RemoveCo() {
  co_await WaitForSeconds(wreckTime);
  body()->SetActive(false);
}

}  // namespace gs
