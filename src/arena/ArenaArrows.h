#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Moves the match's rim arrows every frame (the manager leaves that to its scene).
class ArenaArrows : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace gs
