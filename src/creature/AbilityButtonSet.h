#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Shows the drone and transformation buttons only to a creature that carries a drone or
// a transformation; checked each time the ability buttons come on screen.
class AbilityButtonSet : public Component {
 public:
  Handle<GameObject> droneButton;
  Handle<GameObject> transformButton;

  void OnEnable() override;
};

}  // namespace gs
