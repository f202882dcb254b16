#pragma once

#include "engine/object/GameObject.h"

namespace gs {

// Esc, P and a pad's Start press the pause button during play, as a click on it would;
// on the pause panel they press its resume button.
class PauseKeys : public Component {
 public:
  void Update() override;
  static bool Pressed();
};

}  // namespace gs
