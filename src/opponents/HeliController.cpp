#include "opponents/HeliController.h"

#include "engine/physics/Rigidbody.h"

namespace gs {

void HeliController::LateUpdate() {
  if (_rotateSpeed > 0)
    if (Rigidbody* rb = _rb.get()) rb->setVelocity(transform().forward() * _moveSpeed);
  // Per frame, not per second: the circle's size follows the frame rate, as authored.
  if (_rotateSpeed != 0) transform().Rotate(Vector3::up(), -_rotateSpeed);
}

}  // namespace gs
