/*
 * Holds the text of an input box and keeps its display in step. Typing and Backspace both go
 * through SetText, which cleans the string, stores it, refreshes the display and only then raises
 * onValueChanged. Focus is kept both here and in the UiSystem, and ending it raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace gs {

namespace {
// Keeps whole UTF-8 characters, drops control characters and broken sequences, stops at
// `limit` characters (0: no limit).
std::string Clean(const std::string& s, int limit) {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three, and a stray continuation
    // byte gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      // Skipping a single byte lets a valid character right after a broken one survive.
      ++i;
      continue;
    }
    if (len == 1 && (c < 0x20 || c == 0x7F)) {
      ++i;
      continue;
    }
    if (limit > 0 && count >= limit) break;
    out.append(s, i, len);
    ++count;
    i += len;
  }
  return out;
}
}  // namespace

void InputField::SetText(const std::string& s, bool notify) {
  std::string clean = Clean(s, characterLimit);
  // Unchanged text raises no event, as when typing at the limit.
  if (clean == text_) {
    RefreshDisplay();
    return;
  }
  text_ = std::move(clean);
  RefreshDisplay();
  if (notify) onValueChanged.Raise(text_);
}

void InputField::Type(const std::string& utf8) {
  if (focused_ && !utf8.empty()) SetText(text_ + utf8);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a three-byte character goes as a
  // whole.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  SetText(text_.substr(0, end));
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (UiSystem* ui = UiSystem::current()) ui->SetFocus(this);
  focused_ = true;
  RefreshDisplay();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything else is called, so a nested call returns at the check above and
  // onEndEdit is raised once.
  focused_ = false;
  if (UiSystem* ui = UiSystem::current(); ui && ui->focusedField() == this) ui->SetFocus(nullptr);
  RefreshDisplay();
  onEndEdit.Raise(text_);
}

void InputField::Start() {
  Selectable::Start();
  RefreshDisplay();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling a focused field ends its edit, onEndEdit included.
  DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::RefreshDisplay() {
  // The caret shows for the first half of each second and is added to the displayed string only,
  // never to text_.
  bool caret = focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
  if (Text* t = textComponent.get()) t->text = text_ + (caret ? "|" : "");
  if (Text* p = placeholder.get()) p->setEnabled(text_.empty() && !focused_);
}

}  // namespace gs
