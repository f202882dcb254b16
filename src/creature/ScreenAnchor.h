#pragma once
#include "engine/loop/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Keeps a screen-space UI element (a fighter's floating label) just above a box in the
// target's own space (the fighter's model, so it scales and turns with it): the element's
// pivot goes `gap` reference units above the highest point of the box on screen, over the
// middle of its top. With the pivot at the element's bottom edge, nothing of the element
// covers the box, at any size of the target and from any angle. It is placed once the
// camera has moved for the frame; hidden while the box is behind the camera.
class ScreenAnchor : public Component {
 public:
  Handle<Transform> target;
  Vector3 boundsMin{0, 6, 0};
  Vector3 boundsMax{0, 6, 0};
  float gap = 6;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Place();

 private:
  EventToken placed_;
};

}  // namespace gs
