#pragma once
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace gs {

// Steers the player's creature toward the nearest destructible through the same input
// path a person uses (scenario tests and benchmarks drive whole levels with it).
class AutoplayBot : public Component {
 public:
  static bool enabled;  // set from the command line or by a test
  float retargetInterval = 0.5f;

  void Update() override;
  GameObject* target() const { return target_.get(); }

  // Stick deflection that walks toward `direction` (world, horizontal) for a camera yaw.
  static Vector2 StickFor(Vector3 direction, float cameraYawDegrees);

 private:
  GameObject* Nearest(Vector3 from) const;
  Handle<GameObject> target_;
  float nextRetarget_ = 0;
};

}  // namespace gs
