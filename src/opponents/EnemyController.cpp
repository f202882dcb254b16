/*
 * Drives a rival from three sides: the physics step sets its velocity, an endless coroutine
 * changes its heading, and trigger contacts start bites and recoils. The step and the contacts
 * both depend on `active()`, so an idle or dead rival neither walks nor starts a bite. `eating`
 * and `pushing` carry state between them: the first holds back most new bites, the second keeps
 * the walking velocity from overwriting a recoil.
 */
#include "opponents/EnemyController.h"

#include "arena/xpAnimal.h"
#include "opponents/EnemyPointer.h"
#include "engine/animation/Animator.h"
#include "engine/diag/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "core/PlayGates.h"
#include "core/PlayClock.h"

namespace gs {

// Level 1 leaves the speed as it is; speed 4 at level 3 gives 4 × 1.5 = 6.
float EnemyController::SpeedFor(float speed, int level) {
  return speed * (1.0f + 0.25f * static_cast<float>(level - 1));
}

void EnemyController::Start() {
  _rb = GetComponent<Rigidbody>();
  _xpAnimal = GetComponent<xpAnimal>();
  StartCoroutine(changeDirection());
  SetEnemyPointer();
}

Animator* EnemyController::rigAnimator() const { return _anim.get(); }
GameObject* EnemyController::rigPointer() const { return WayPointer.get(); }

bool EnemyController::dead() const {
  xpAnimal* xp = _xpAnimal.get();
  return xp && xp->_isdead;
}

bool EnemyController::active() const {
  PlayGates* gm = PlayGates::driver;
  PlayClock* timer = PlayClock::clock;
  // `_xpAnimal` is tested on its own because `dead()` also answers false when there are no
  // statistics.
  return gm && gm->GameStart && _xpAnimal && !dead() && timer && timer->_timeStart;
}

void EnemyController::FixedUpdate() {
  Rigidbody* rb = _rb.get();
  xpAnimal* xp = _xpAnimal.get();
  // Body or statistics not looked up yet (the first step can come before the first frame).
  if (!rb || !xp) return;
  if (active()) {
    // A kinematic body is not moved by its velocity, so this has to be undone before walking.
    if (rb->isKinematic()) rb->setIsKinematic(false);
    if (Animator* a = _anim.get()) a->SetBool("Walking", true);
    // The whole vector: the rival does not fall while it walks.
    if (!pushing) rb->setVelocity(transform().forward() * SpeedFor(xp->_speed, xp->level));
  } else if (!rb->isKinematic()) {
    // Done once per stop: the body is kinematic afterwards, which keeps later steps out of this
    // branch until the rival walks again.
    rb->setIsKinematic(true);
    rb->setVelocity({});
    if (Animator* a = _anim.get()) a->SetBool("Walking", false);
  }
}

Routine EnemyController::changeDirection() {
  for (;;) {
    if (dead()) co_return;
    PlayGates* gm = PlayGates::driver;
    // Read before the wait, so a game that starts 1 s into a 3 s wait brings no turn at the end of
    // that wait, only after the next one.
    const bool running = gm && gm->GameStart;
    co_await WaitForSeconds(Random::Range(1.5f, 5.0f));
    if (running) {
      const float a = Random::Range(-1.01f, 1.01f);
      const float b = Random::Range(-1.01f, 1.01f);
      Vector3 p = transform().position();
      // Looking at a point of its own height keeps the rival level. The factor 10 moves the point
      // away without changing the heading: `a` = 0.5 and `b` = 0.5 look halfway between +x and +z.
      transform().LookAt(Vector3{p.x + 10 * a, p.y, p.z + 10 * b});
    }
  }
}

void EnemyController::OnTriggerEnter(Collider& other) {
  xpAnimal* me = _xpAnimal.get();
  if (!me || !active()) return;
  GameObject* o = other.gameObject();
  if (o->CompareTag("Enemy") || o->CompareTag("Player"))
    if (auto* fighter = o->GetComponent<xpAnimal>(); fighter && fighter->level < me->level) StartCoroutine(Eat());
  if ((o->CompareTag("Pickups") || o->CompareTag("Buildings")) && !eating) {
    StartCoroutine(Eat());
    if (o->CompareTag("Buildings")) StartCoroutine(PushBack());
  }
  for (const char* tag : {"Cars", "Bikes", "SmallObjects", "Helicopter"})
    if (o->CompareTag(tag) && !eating) StartCoroutine(Eat());
  if (o->CompareTag("Tank") && !eating) {
    StartCoroutine(Eat());
    StartCoroutine(PushBack());
  }
}

Routine EnemyController::Eat() {
  eating = true;
  if (Animator* a = _anim.get()) a->SetTrigger("Attack");
  // The hit box is on from 0.25 s to 0.45 s after the start; switching it off does not depend on
  // the rival being alive.
  co_await WaitForSeconds(0.25f);
  // A rival that died during the wind-up bites no more.
  if (GameObject* hit = _hitBox.get(); hit && !dead()) hit->SetActive(true);
  co_await WaitForSeconds(0.2f);
  if (GameObject* hit = _hitBox.get()) hit->SetActive(false);
  eating = false;
}

Routine EnemyController::PushBack() {
  // Raised before the impulse, so that for 0.1 s `FixedUpdate` leaves the velocity to the recoil.
  pushing = true;
  if (Rigidbody* rb = _rb.get()) {
    rb->setVelocity({});
    rb->AddForce(-transform().forward() * kPushImpulse, ForceMode::Impulse);
  }
  co_await WaitForSeconds(0.1f);
  pushing = false;
}

void EnemyController::SetEnemyPointer() {
  if (GameObject* clone = EnemyPointer::CreatePointer(_canvasPoint, transform(), _EnemyIconSprite)) WayPointer = clone;
}

}  // namespace gs
