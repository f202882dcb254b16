#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Pauses play when the window loses focus (the phone sends the app to the background, the
// browser hides the tab), as the pause button would, unless the player switched the option
// off. Audio already goes quiet in the background; this stops the world and the countdown.
class FocusPause : public Component {
 public:
  void Update() override;

 private:
  bool wasAway_ = false;
};

}  // namespace gs
