#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// A follow point that stands on the player's creature every frame; its own heading is
// left to the look input, so the camera rig can turn about the creature independently.
class followRef : public Component {
 public:
  void Update() override;
};

}  // namespace gs
