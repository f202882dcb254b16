#pragma once
#include <string>

#include "engine/camera/VirtualCamera.h"

namespace gs {

// An orbit rig around its follow target: a heading (xAxisValue, degrees) and a height
// selector (yAxisValue, 0 bottom orbit, 0.5 middle, 1 top) pick a point on three stacked
// orbits, each a height above the target and a radius from it. It looks at its look-at
// target, or at the follow target when it has none. With the default TargetYaw binding
// the heading is relative to the target's own heading, so turning the target (or a follow
// point the game turns) swings the camera round it.
class FreeLookCamera : public VirtualCamera {
 public:
  struct Orbit {
    float height;
    float radius;
  };
  Orbit topRig{4.5f, 1.75f};
  Orbit middleRig{2.5f, 3.0f};
  Orbit bottomRig{0.4f, 1.3f};

  float xAxisValue = 0;
  float yAxisValue = 0.5f;
  // Optional direct control from named input axes ("" for none).
  std::string xAxisInput;
  float xAxisSpeed = 180.0f;  // degrees per second at full deflection
  std::string yAxisInput;
  float yAxisSpeed = 1.0f;  // orbit span per second at full deflection
  // With TargetYaw, the heading follows this transform's yaw instead of the follow
  // target's: a follow point that look input turns, while the rig still tracks the body.
  Handle<Transform> headingTarget;

  FreeLookCamera() { binding = Binding::TargetYaw; }

  Orbit CurrentOrbit() const;
  void UpdateRig(float dt) override;

 protected:
  Vector3 FollowPosition() const override;
};

}  // namespace gs
