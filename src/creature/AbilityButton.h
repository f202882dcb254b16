#pragma once
#include "creature/CooldownButton.h"

namespace gs {

// The rage-run button: spends a "RageAbility" charge; 9.1 s of running, 10.1 s to refill.
class AbilityButton : public CooldownButton {
 public:
  using OnFireEvent = Event<>;
  static OnFireEvent DoAbility;
  static OnFireEvent StopAbility;
  bool _firing = false;

  const Traits& traits() const override;

 protected:
  bool& firingFlag() override { return _firing; }
};

}  // namespace gs
