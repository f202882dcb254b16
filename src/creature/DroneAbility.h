#pragma once
#include "creature/CooldownButton.h"

namespace gs {

// The drone button: spends a "RageAbility" charge; 9.2 s of drone, 10.1 s to refill. Every
// drone button shares one running flag, and none locks the other buttons.
class DroneAbility : public CooldownButton {
 public:
  using OnFireEvent = Event<>;
  static OnFireEvent DoDrone;
  static OnFireEvent StopDrone;
  static bool _firing;

  const Traits& traits() const override;

 protected:
  bool& firingFlag() override { return _firing; }
};

}  // namespace gs
