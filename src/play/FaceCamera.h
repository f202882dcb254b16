#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Keeps a world-space panel (a health bar) square to the main camera, so it reads the same
// from every side and while its object tumbles.
class FaceCamera : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace gs
