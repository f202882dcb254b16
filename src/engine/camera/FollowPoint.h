#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace gs {

// Sits on a target every frame (after Update, before the camera rigs move), so a rig can
// follow a point the game controls separately — e.g. turned by look input while it keeps
// to the creature's position. The rotation is left alone unless followRotation is set.
class FollowPoint : public Component {
 public:
  Handle<Transform> target;
  Vector3 offset{};
  bool followRotation = false;

  void LateUpdate() override;
};

}  // namespace gs
