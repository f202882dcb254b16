#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class PlayerAbilities;

// Sits beside the creature's animator and relays its animation events to the abilities:
// "GroundImpact", "LandEffect", "ThrowTheItem" and "ThrowShield".
class AnimEventController : public Component {
 public:
  Handle<PlayerAbilities> PlayerAbilitie;

  void Awake() override;

  void GroundImpact();
  void LandEffect();
  void ThrowTheItem();
  void ThrowShield();
};

}  // namespace gs
