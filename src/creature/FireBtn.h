#pragma once
#include "creature/CooldownButton.h"

namespace gs {

// The fire-beam button: spends a "BeamAbility" charge; 4.2 s of beam, 6.7 s to refill.
class FireBtn : public CooldownButton {
 public:
  using OnFireEvent = Event<>;
  static OnFireEvent DoFire;
  static OnFireEvent StopFire;
  bool _firing = false;

  const Traits& traits() const override;

 protected:
  bool& firingFlag() override { return _firing; }
};

}  // namespace gs
