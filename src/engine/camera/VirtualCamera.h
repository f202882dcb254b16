#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace gs {

struct CameraLens {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

struct CameraPose {
  Vector3 position;
  Quaternion rotation;
  CameraLens lens;
};

// A camera placement the main camera can take: a rig with follow and look-at targets and
// a priority. Of the enabled rigs the one with the highest priority is live (on a tie, the
// one enabled or re-prioritised last); CameraRigSystem moves the main camera to the live
// rig every frame and blends when the live rig changes.
//
// The rig keeps its pose in its own transform: with no targets it stays where it was put;
// with a follow target it moves to the target plus `followOffset`, with a look-at target
// it turns towards it. Damping values are the seconds it takes to close 99 % of the gap
// (0: exact); with time scale 0 a damped rig stands still.
class VirtualCamera : public Component {
 public:
  enum class Binding {
    World,      // followOffset in world axes
    TargetYaw,  // followOffset turned with the target's heading (vertical axis only)
  };

  CameraLens lens;
  Handle<Transform> follow;
  Handle<Transform> lookAt;
  Binding binding = Binding::World;
  Vector3 followOffset{0, 5, -10};
  Vector3 lookAtOffset{};
  // The look-at offset grows with the target's scale, so a growing target is looked at the
  // same way at every size.
  bool scaleLookAtOffset = false;
  Vector3 AimOffset(const Transform& target) const {
    return scaleLookAtOffset ? Vector3::Scale(lookAtOffset, target.lossyScale()) : lookAtOffset;
  }
  float positionDamping = 0;
  float rotationDamping = 0;

  int priority() const { return priority_; }
  void SetPriority(int p);
  // The rig the main camera is on or blending to.
  bool isLive() const;
  CameraPose pose() const;

  // Moves the rig for this frame; the rig system calls it for the live rig and for the
  // rig a blend starts from.
  virtual void UpdateRig(float dt);

  void OnEnable() override;
  void OnDisable() override;

  // Enabled rigs, in the order they were enabled.
  static const std::vector<VirtualCamera*>& enabledRigs();
  uint64_t liveStamp() const { return stamp_; }

 protected:
  // Where the follow target puts the rig.
  virtual Vector3 FollowPosition() const;
  void MoveTo(Vector3 desired, float dt);
  void TurnTowards(Vector3 point, float dt);

 private:
  int priority_ = 10;
  uint64_t stamp_ = 0;
};

// Exponential approach: the fraction of a gap to close in dt for a damping time.
float DampFraction(float damping, float dt);
// Heading of a transform about the vertical axis, degrees.
float YawOf(const Transform& t);

}  // namespace gs
