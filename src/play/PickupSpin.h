#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// Spins and bobs a pickup's model so it reads as something to collect from afar.
class PickupSpin : public Component {
 public:
  float degreesPerSecond = 120;
  float bobHeight = 0.25f;
  float bobPeriod = 1.2f;

  void Update() override;

 private:
  float phase_ = 0;
};

}  // namespace gs
