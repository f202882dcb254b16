#include "opponents/npcController.h"

#include "engine/diag/Random.h"
#include "engine/physics/Rigidbody.h"

namespace gs {

void npcController::Start() {
  started_ = true;
  StartCoroutine(changeDirection());
  _rb = GetComponent<Rigidbody>();
}

// A civilian the pool hands out again (its routines ended when it was eaten) keeps turning.
void npcController::OnEnable() {
  if (started_) StartCoroutine(changeDirection());
}

void npcController::LateUpdate() {
  if (Rigidbody* rb = _rb.get()) rb->setVelocity(transform().forward() * _playerSpeed);
}

Routine npcController::changeDirection() {
  for (;;) {
    co_await WaitForSeconds(Random::Range(1.0f, 2.5f));
    const float a = Random::Range(-15.01f, 15.01f);
    const float b = Random::Range(-15.01f, 15.01f);
    Vector3 p = transform().position();
    transform().LookAt(Vector3{p.x + 10 * a, p.y, p.z + 10 * b});
  }
}

}  // namespace gs
