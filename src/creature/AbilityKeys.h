#pragma once
#include <vector>

#include "core/Controls.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;

// Keyboard and game-controller presses of the on-screen ability buttons, with the keys and
// button bound to each action (Controls). A press goes through the same path as a tap: it
// lands on the button only when a tap at the button's centre would (nothing drawn over it,
// the button interactable), and then clicks it.
class AbilityKeys : public Component {
 public:
  struct Binding {
    Handle<Button> button;
    Action action = Action::Count;
  };
  std::vector<Binding> bindings;

  void Update() override;

  // Clicks `b` as a tap at its centre would; false when the tap would not reach it.
  static bool Press(Button* b);
};

}  // namespace gs
