#pragma once
#include <cstdint>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/object/Component.h"

namespace gs {

// Keeps a rig's camera out of walls: when a collider comes between the point the rig looks
// at and where the rig would put the camera, the camera is pulled in along that line to just
// in front of it (at once), and eases back out once the way is clear. The rig system applies
// it to the live rig's output, blends included, so a camera flying between rigs does not
// pass through what stands beside its target either. Colliders of the target's own object
// tree and trigger volumes never count; with `onlyTag` set only colliders of objects with
// that tag do.
class RigPullIn : public Component {
 public:
  float margin = 0.5f;       // kept this far in front of what was hit
  float minDistance = 2.0f;  // never closer to the aim point than this
  float easeOut = 0.8f;      // seconds to close 99 % of the way back out
  uint32_t layerMask = 0xFFFFFFFFu & ~(1u << 2);  // every layer but Ignore Raycast
  std::string onlyTag;

  CameraPose Resolve(const CameraPose& pose, const VirtualCamera& rig, float dt);
  // How far from the aim point the camera is held, or a negative number when it is free.
  float heldDistance() const { return held_; }

 private:
  float held_ = -1;
};

}  // namespace gs
