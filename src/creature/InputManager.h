#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// As RotateManager, from the devices' look axis: Q/E, a right-button mouse drag, the
// right stick (and injected input, which stands in for them in tests and the bot).
class InputManager : public Component {
 public:
  float CamX = 0;
  float CamY = 0;
  float RotateSpeed = 2;

  void FixedUpdate() override;
};

}  // namespace gs
