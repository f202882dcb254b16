#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "bots/BotTargets.h"

namespace gs {

// Steers the player's creature through the same input path a person uses (scenario tests
// and benchmarks drive whole levels with it). It walks to the nearest thing it can wreck,
// preferring what the level still asks for, and after every bite backs off for a moment,
// since a creature pressed against its prey touches it only once.
class AutoplayBot : public Component {
 public:
  static bool enabled;  // set from the command line or by a test
  float retargetInterval = 0.5f;
  float backOffTime = 0.45f;   // seconds walked away after each bite
  float stuckTime = 2.0f;      // seconds without progress before walking round an obstacle
  float sideStepTime = 0.8f;
  // Distances kept from a meteor's marked spot and from its crater.
  static constexpr float kBlastKeepAway = 9;
  static constexpr float kCraterKeepAway = 6.5f;
  // Distance kept from a destroyer tank, which the bot leaves alone.
  static constexpr float kDestroyerKeepAway = 11;

  void Update() override;
  GameObject* target() const { return target_.get(); }

  // Stick deflection that walks toward `direction` (world, horizontal) for a camera yaw.
  static Vector2 StickFor(Vector3 direction, float cameraYawDegrees);

 private:
  GameObject* Nearest(Vector3 from);
  BotTargets targets_;
  Handle<GameObject> target_;
  float nextRetarget_ = 0;
  bool wasEating_ = false;
  float backOffUntil_ = 0;
  float sideStepUntil_ = 0;
  float sideSign_ = 1;
  float progressCheckAt_ = 0;
  float bestDistance_ = 0;
};

}  // namespace gs
