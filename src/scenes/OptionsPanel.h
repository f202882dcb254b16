#pragma once
#include <functional>

#include "engine/object/GameObject.h"

namespace gs {

class Button;
class OptionsScreen;

// The options screen, the same on the main menu and over the pause panel: volumes, display,
// the play screen's size, pausing on focus loss, the language, the controls page and RESET
// PROGRESS. Its words come from the string table and follow a change of language at once.
struct OptionsPanelParts {
  GameObject* panel = nullptr;      // full screen, hidden until opened
  Button* back = nullptr;           // closes it
  GameObject* controls = nullptr;   // the controls page (over the panel)
  Button* controlsBack = nullptr;
  GameObject* resetQuestion = nullptr;
  Button* resetNo = nullptr;
  OptionsScreen* screen = nullptr;
  Button* languageMore = nullptr;  // the language row's ">"
};

namespace OptionsPanel {
// Builds the screen under `parent` (a fitted canvas). `click` plays the screen's click.
OptionsPanelParts Build(GameObject* parent, std::function<void()> click);
// Adds "options" (the player's options) and "focus" (the widget with the keyboard and
// controller focus, while its ring shows) to --report json.
void AddReport();
}  // namespace OptionsPanel

}  // namespace gs
