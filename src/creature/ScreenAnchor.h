#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Keeps a screen-space UI element over a point in the world (a fighter's floating label);
// hidden while the point is behind the camera.
class ScreenAnchor : public Component {
 public:
  Handle<Transform> target;
  Vector3 offset{0, 6, 0};
  // Scales the offset with the target's size, so the label stays above a growing creature.
  bool scaleWithTarget = true;

  void LateUpdate() override;
};

}  // namespace gs
