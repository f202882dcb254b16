#pragma once
#include <string>

#include "engine/loop/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/Selectable.h"

namespace gs {

class Text;

// A one-line text box. A click focuses it; while focused it takes typed text (Backspace
// removes the last character, Return or a press elsewhere ends the edit). It shows its
// text in textComponent, or the placeholder while empty and not focused.
class InputField : public Selectable {
 public:
  Handle<Text> textComponent;
  Handle<Text> placeholder;
  int characterLimit = 0;  // in characters (not bytes); 0: none
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit (whole characters); control characters are dropped.
  void SetText(const std::string& s, bool notify = true);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typing delivered by the UI system while focused.
  void Type(const std::string& utf8);
  void Backspace();

  void Start() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& e) override;

  // The caret blinks in real time.
  void RefreshDisplay();

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace gs
