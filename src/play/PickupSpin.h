#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Spins and bobs a pickup's model so it reads as something to collect from afar.
class PickupSpin : public Component {
 public:
  float degreesPerSecond = 120;
  float bobHeight = 0.25f;
  float bobPeriod = 1.2f;

  // A pickup switched on again (reused for another drop) starts its turn and bob afresh.
  void OnEnable() override;
  void Update() override;

 private:
  float phase_ = 0;
};

}  // namespace gs
