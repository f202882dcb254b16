#include "creature/InputManager.h"

#include <cmath>

#include "creature/RotateManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace gs {

namespace {
// The strongest deflection among the devices; the on-screen stick is RotateManager's.
float DeviceLookAxis() {
  float best = 0;
  for (InputSource s : {InputSource::Keyboard, InputSource::Mouse, InputSource::Gamepad, InputSource::Injected}) {
    const float v = Input::GetAxis("Mouse X", s);
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}
}  // namespace

void InputManager::FixedUpdate() {
  CamX = DeviceLookAxis();
  RotateManager::TurnBy(transform(), CamX, RotateSpeed);
}

}  // namespace gs
