#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Brings up the main menu panel a second after the menu scene starts.
class starter : public Component {
 public:
  Handle<GameObject> menuPanel;

  void Start() override;
  Routine ShowCo();
};

}  // namespace gs
