#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// The thrown shield's flight: out along the creature's forward and back to the hand over
// `duration` seconds, spinning, from where it sits when it is switched on.
class ShieldFlight : public Component {
 public:
  float reach = 14;
  float duration = 4;
  float spinDegreesPerSecond = 720;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Vector3 home_{};
  float age_ = 0;
};

}  // namespace gs
