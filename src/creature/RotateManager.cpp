/*
 * Samples the joystick's sideways axis into CamX each physics step and turns the object by its
 * sign alone: 0.1 and 1 turn it equally.
 */
#include "creature/RotateManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace gs {

void RotateManager::FixedUpdate() {
  CamX = Input::GetAxis("Mouse X", InputSource::Joystick);
  TurnBy(transform(), CamX, RotateSpeed);
}

void RotateManager::TurnBy(Transform& t, float axis, float speed) {
  if (axis < 0)
    t.Rotate({0, -speed, 0});
  else if (axis > 0)
    t.Rotate({0, speed, 0});
}

}  // namespace gs
