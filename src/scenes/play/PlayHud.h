#pragma once
#include "engine/object/GameObject.h"

namespace gs {

class GameManager;
class GameUiManager;
class TimeManager;

// The play screen for a landscape phone: joystick, objectives, timer, pause, the intro's
// letterbox and objective cards, the second-chance offer, the result panels and the
// loading screen. Wires the managers' fields to what it builds.
class PlayHud {
 public:
  static GameObject* Build(GameManager& gm, GameUiManager& ui, TimeManager& timer);
  // The short line shown when an advertisement-paid button is pressed and none is there.
  static void ShowNotice(const std::string& text);
};

}  // namespace gs
