#pragma once
#include <cstdint>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/object/Component.h"

namespace gs {

// Keeps a rig's camera out of walls and its target in sight: when a collider comes between
// the point the rig looks at and where the rig would put the camera, the camera is pulled
// in along that line to just in front of it (at once). A pull-in that would bring it
// nearer than `keepBack` swings the camera up over what is in the way instead, as far as
// that clears the line, so that a target pressed against a tall block is seen from above
// rather than from inside its own head. Both ease back out once the way is clear. The rig
// system applies it to the live rig's output, blends included. Colliders of the target's
// own object tree and trigger volumes never count; with `onlyTag` set only colliders of
// objects with that tag do. The camera never comes nearer the aim point than the target's
// body reaches (its capsule, times `bodyReach`) nor than `minDistance`.
class RigPullIn : public Component {
 public:
  float margin = 0.5f;       // kept this far in front of what was hit
  float minDistance = 2.0f;  // never closer to the aim point than this
  float keepBack = 0;        // nearer than this (times the target's scale), rise instead; 0: never
  float maxRise = 80.0f;     // the steepest the camera looks down when it rises, degrees
  float bodyReach = 1.0f;    // how far the drawn body reaches beyond its capsule's radius
  float easeOut = 0.8f;      // seconds to close 99 % of the way back out (and down)
  uint32_t layerMask = 0xFFFFFFFFu & ~(1u << 2);  // every layer but Ignore Raycast
  std::string onlyTag;

  CameraPose Resolve(const CameraPose& pose, const VirtualCamera& rig, float dt);
  // How far from the aim point the camera is held, or a negative number when it is free.
  float heldDistance() const { return held_; }
  // Degrees the camera is raised above the rig's line, 0 when it is not.
  float rise() const { return rise_; }
  // How far along `dir` (unit) from `from` the camera may go before something that counts
  // is in the way, less the margin; `length` when nothing is. `own` is the target's root.
  float FreeAlong(Vector3 from, Vector3 dir, float length, const Transform* own) const;

 private:
  float BodyReach(const Transform* body, Vector3 aim) const;
  float held_ = -1;
  float rise_ = 0;
};

}  // namespace gs
