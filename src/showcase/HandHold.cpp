/*
 * Finds the shown arms by name after the frame's animation and follows their right shoulder.
 */
#include "showcase/HandHold.h"

#include <string_view>

#include "engine/object/GameObject.h"

namespace gs {

Transform* HandHold::RightShoulder(GameObject& robot) {
  Transform& root = robot.transform();
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* part = root.GetChild(i);
    // Searching at position 0 only makes this a "starts with" test.
    if (!part->gameObject()->activeSelf() || std::string_view(part->gameObject()->name()).rfind("ARMS_", 0) != 0)
      continue;
    for (int k = 0; k < part->childCount(); ++k)
      if (part->GetChild(k)->gameObject()->name() == "ArmR") return part->GetChild(k);
  }
  return nullptr;
}

void HandHold::LateUpdate() {
  GameObject* r = robot.get();
  Transform* shoulder = r ? RightShoulder(*r) : nullptr;
  if (!shoulder) return;
  // The offset swings with the arm's pose, but the rotation is the robot's.
  transform().SetPositionAndRotation(shoulder->TransformPoint({0.05f, -kHandDrop, 0}), r->transform().rotation());
}

}  // namespace gs
