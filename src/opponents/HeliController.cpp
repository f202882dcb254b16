#include "opponents/HeliController.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"

namespace gs {

void HeliController::LateUpdate() {
  if (_rotateSpeed > 0)
    if (Rigidbody* rb = _rb.get()) rb->setVelocity(transform().forward() * _moveSpeed);
  // The turn is authored per frame of a 60 Hz display; scaled by the frame's length so the
  // circle is the same size at any frame rate (at 60 frames a second, exactly as authored).
  if (_rotateSpeed != 0) transform().Rotate(Vector3::up(), -_rotateSpeed * Time::deltaTime() * kAuthoredFrameRate);
}

}  // namespace gs
