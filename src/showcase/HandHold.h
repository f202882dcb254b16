#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class GameObject;

// Keeps a gun in the robot's right hand: at the end of whichever arm is on, turned the way
// the robot faces. Runs after the rig has posed the arms for the frame.
class HandHold : public Component {
 public:
  Handle<GameObject> robot;
  // The hand's point below the shoulder joint, in the arm's own axes.
  static constexpr float kHandDrop = 0.78f;

  void LateUpdate() override;

  // The right hand of the arms shown now, or null when none is.
  static Transform* RightShoulder(GameObject& robot);
};

}  // namespace gs
