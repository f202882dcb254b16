#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace gs {

// Keeps the guns' aim point (the object tagged "Target") above the player's current
// creature, so tanks and helicopters turn towards it wherever it goes.
class AimPoint : public Component {
 public:
  float height = 3;

  void LateUpdate() override;
};

}  // namespace gs
