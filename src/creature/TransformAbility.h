#pragma once
#include "creature/CooldownButton.h"

namespace gs {

// The transformation button: spends a "RageAbility" charge; 9.2 s transformed, 10.1 s to
// refill. Every transformation button shares one running flag; none locks the others.
class TransformAbility : public CooldownButton {
 public:
  using OnFireEvent = Event<>;
  static OnFireEvent DoTransform;
  static OnFireEvent StopTransform;
  static bool _firing;

  const Traits& traits() const override;

 protected:
  bool& firingFlag() override { return _firing; }
};

}  // namespace gs
