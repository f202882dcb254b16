/*
 * Turns trigger contacts into tank attacks and shuts the tank down when it dies. For destroyers a
 * contact raises `_isAttacking` before its coroutine starts, and the coroutine lowers it 2 s after
 * the blow, so one gate serves creatures and city objects alike. Destroyers that are switched on
 * also sit in a shared set, which `DestroyerNear` searches. `Death` raises `_isdead`, which takes
 * the tank out of that search and cancels a blow on the player that is still winding up.
 */
#include "opponents/CheckTrigger.h"


#include "arena/xpAnimal.h"
#include "opponents/EnemyPointer.h"
#include "opponents/TankController.h"
#include "opponents/npcController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "core/Destructible.h"

namespace gs {

namespace {
// The destroyers switched on, so that a look-up each frame allocates nothing.
ActiveSet<CheckTrigger>& Destroyers() {
  static ActiveSet<CheckTrigger> set;
  return set;
}
}  // namespace

GS_RESET_STATICS(CheckTrigger) { Destroyers().Clear(); }

CheckTrigger::CheckTrigger() { Destroyers().Join(); }
CheckTrigger::~CheckTrigger() { Destroyers().Leave(); }

void CheckTrigger::OnEnable() {
  // The flag is read at this moment, so setting it on an enabled component does not join the set
  // until the next enable.
  if (_isPlayerDestructor) Destroyers().Add(this, activeSlot_);
}

void CheckTrigger::OnDisable() { Destroyers().Remove(activeSlot_); }

bool CheckTrigger::DestroyerNear(Vector3 at, float reach, Vector3& where) {
  // Squared lengths are compared, so no root is needed. With `reach` 10 the limit starts at 100: a
  // destroyer 3 and 4 away along x and z gives 25 and is taken, one at 6 and 8 gives exactly 100
  // and is not. `where` stays untouched when nothing is found.
  float best = reach * reach;
  bool found = false;
  for (CheckTrigger* t : Destroyers().items()) {
    if (t->_isdead) continue;
    Vector3 d = t->transform().position() - at;
    d.y = 0;
    if (d.sqrMagnitude() < best) {
      best = d.sqrMagnitude();
      where = t->transform().position();
      found = true;
    }
  }
  return found;
}

void CheckTrigger::Start() {
  _rb = GetComponentInParent<Rigidbody>();
  _as = GetComponent<AudioSource>();
  if (_isPlayerDestructor) SetEnemyPointer();
}

void CheckTrigger::SetEnemyPointer() {
  if (GameObject* clone = EnemyPointer::CreatePointer(_canvasPoint, transform(), _EnemyIconSprite)) WayPointer = clone;
}

void CheckTrigger::OnTriggerEnter(Collider& other) {
  GameObject* o = other.gameObject();
  if (_isPlayerDestructor) {
    if (o->CompareTag("Player") && o->GetComponent<xpAnimal>() && !_isAttacking) {
      _isAttacking = true;
      StartCoroutine(GiveDamageToPlayer(o));
    }
    for (const char* tag : {"Buildings", "Cars", "Bikes", "SmallObjects", "Boat"})
      if (o->CompareTag(tag) && !_isAttacking) {
        _isAttacking = true;
        StartCoroutine(GiveDamageToObjects(o));
      }
  } else if (o->CompareTag("Player") && o->GetComponent<xpAnimal>()) {
    StartCoroutine(SimpleAttackCo(o));
  }
}

void CheckTrigger::Face(const GameObject& other) {
  if (Transform* main = _mainParent.get()) main->LookAt(other.transform().position());
}

void CheckTrigger::Attack() {
  if (Animator* a = _ac.get()) a->SetTrigger("Attack");
}

Routine CheckTrigger::GiveDamageToPlayer(Handle<GameObject> Other) {
  // The gate stays closed for 1 + 2 = 3 s after the contact. Contacts in that time are dropped,
  // not queued, and a later blow needs a new enter event.
  co_await WaitForSeconds(1);
  // The creature may be gone after the wind-up, or may have lost its hit points component.
  GameObject* player = Other.get();
  Destructible* hp = player ? player->GetComponent<Destructible>() : nullptr;
  // A tank that dies during the wind-up strikes no blow, yet still runs on to lower the gate.
  if (!_isdead && player) {
    // `PushBack` waits 0.3 s before it reads the forward direction, so the recoil follows the turn
    // made by `Face`.
    StartCoroutine(PushBack());
    Face(*player);
    Attack();
    if (hp) hp->TakeDamageWithMeteor(kBlow);
  }
  co_await WaitForSeconds(2);
  _isAttacking = false;
}

Routine CheckTrigger::GiveDamageToObjects(Handle<GameObject> Other) {
  if (GameObject* thing = Other.get()) {
    Face(*thing);
    Attack();
    if (auto* hp = thing->GetComponent<Destructible>()) hp->TakeDamageWithMeteor(kBlow);
  }
  co_await WaitForSeconds(2);
  _isAttacking = false;
}

Routine CheckTrigger::SimpleAttackCo(Handle<GameObject> other) {
  if (GameObject* player = other.get()) Face(*player);
  Attack();
  co_await NextFrame();
}

Routine CheckTrigger::PushBack() {
  co_await WaitForSeconds(0.3f);
  if (Rigidbody* rb = _rb.get()) {
    // Clearing the velocity first makes the recoil equally strong whatever the speed was.
    rb->setVelocity({});
    rb->AddForce(-transform().forward() * kPushImpulse, ForceMode::Impulse);
  }
}

// Handles and components are checked one by one, so a missing part skips just its own step:
// without `_mainParent` the attack volume is still switched off and the death animation still
// plays.
void CheckTrigger::Death() {
  if (_isdead) return;  // hit again while its wreck still takes damage
  _isdead = true;
  if (GameObject* p = WayPointer.get()) p->SetActive(false);
  if (GameObject* r = _radarIcon.get()) r->SetActive(false);
  if (AudioSource* as = _as.get(); as && as->isActiveAndEnabled()) as->Play();
  Transform* main = _mainParent.get();
  GameObject* tank = main ? main->gameObject() : nullptr;
  if (tank) {
    if (auto* rb = tank->GetComponent<Rigidbody>()) rb->setIsKinematic(true);
    if (auto* box = tank->GetComponent<BoxCollider>()) box->setEnabled(false);
  }
  if (auto* own = GetComponent<BoxCollider>()) own->setEnabled(false);
  if (tank) {
    if (auto* hp = tank->GetComponent<Destructible>()) hp->setEnabled(false);
    if (auto* walker = tank->GetComponent<npcController>()) Destroy(walker);
    // A wrecked gun stops firing.
    if (auto* gun = tank->GetComponentInChildren<TankController>()) gun->setEnabled(false);
  }
  if (Animator* ac = _ac.get()) ac->SetTrigger("Die");
}

}  // namespace gs
