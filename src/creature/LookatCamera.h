#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Keeps a name tag or marker turned toward the main camera, about the vertical axis only,
// easing toward it rather than snapping.
class LookatCamera : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  Handle<GameObject> target;
};

}  // namespace gs
