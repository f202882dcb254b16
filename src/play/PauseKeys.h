#pragma once

#include "engine/object/GameObject.h"

namespace gs {

// The pause keys (Esc, P, a pad's Start, or what the player bound) press the pause button
// during play, as a click on it would; on the pause panel they, and the back key (a pad's
// B), press its resume button, unless a screen opened from the panel is over it.
class PauseKeys : public Component {
 public:
  void Update() override;
  static bool Pressed();
  // Presses the pause button if play is on and the button is there to press.
  static bool PressPause();
};

}  // namespace gs
