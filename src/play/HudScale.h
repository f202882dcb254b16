#pragma once
#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"

namespace gs {

// Sizes one of the play screen's controls (stick, ability buttons, pause button) by the UI
// scale option, about the corner it is anchored to, so a larger control grows into the
// screen and never off it.
class HudScale : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

 private:
  EventToken token_;
};

}  // namespace gs
