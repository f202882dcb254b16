#pragma once
#include "creature/CooldownButton.h"

namespace gs {

// The jump button: spends nothing and is never refused; 2 s of jump, 2 s to refill.
class JumpBtn : public CooldownButton {
 public:
  using OnFireEvent = Event<>;
  static OnFireEvent DoJump;
  static OnFireEvent StopJump;
  bool _firing = false;

  const Traits& traits() const override;

 protected:
  bool& firingFlag() override { return _firing; }
};

}  // namespace gs
