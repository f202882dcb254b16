#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;

// Swells a UI element while its animator plays "PopUp" (an objective count going up).
class PopUpScale : public Component {
 public:
  Handle<Animator> animator;
  float peak = 1.6f;

  void LateUpdate() override;
  // Scale at normalised time t of the pop-up.
  static float ScaleAt(float t, float peak);
};

}  // namespace gs
