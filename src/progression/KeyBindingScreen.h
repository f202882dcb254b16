#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;
class Text;

// The controls page of the options screen: one slot per key (two per action) and per
// controller button. Pressing a slot waits for the next key (or button) and binds it;
// Escape, or 8 s without a press, leaves the binding as it was. A key another action of the
// same screens also uses is shown in red, with a line naming that action.
class KeyBindingScreen : public Component {
 public:
  static constexpr int kPadSlot = Controls::kKeySlots;  // slot number of the controller button
  static constexpr float kWaitSeconds = 8;

  struct Slot {
    Action action = Action::Count;
    int slot = 0;  // 0, 1: keys; kPadSlot: the controller button
    Handle<Button> button;
    Handle<Text> label;
  };
  std::vector<Slot> slots;
  Handle<Text> clashLine;
  std::function<void()> clickSound;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Waits for the key (or button) for slot `index`.
  void Listen(size_t index);
  bool listening() const { return listening_ >= 0; }
  void ResetDefaults();
  void Refresh();

  // Short upper-case names for the slots ("L SHIFT", "ESC", "RB").
  static std::string KeyLabel(Key k);
  static std::string PadLabel(PadButton b);
  // The action's name on the page, in the language shown.
  static const std::string& ActionName(Action a);

 private:
  void Stop();
  int listening_ = -1;
  long listenFrame_ = 0;
  float deadline_ = 0;
};

}  // namespace gs
