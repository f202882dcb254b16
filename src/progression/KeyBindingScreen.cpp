/*
 * Runs the key capture of the controls page. Listen arms one slot, Update polls the input each
 * frame until a press, Escape or the deadline ends the wait, and Stop disarms the slot. listening_
 * holds the armed slot's index, or -1 when none waits. The bindings themselves live in Controls;
 * Refresh rereads them and repaints the labels, so it has to follow each change of a binding or of
 * listening_.
 */
#include "progression/KeyBindingScreen.h"

#include <cctype>

#include "engine/input/InputSystem.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace gs {

namespace {

const Color kNormal = Color::white();
const Color kClash = Color::Hex(0xFF6B6B);
const Color kWaiting = Color::Hex(0xFFD23F);

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for bytes from 0x80 up.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string KeyBindingScreen::KeyLabel(Key k) {
  switch (k) {
    case Key::None: return "-";
    case Key::Escape: return "ESC";
    case Key::Return: return "ENTER";
    case Key::Backspace: return "BKSP";
    case Key::Delete: return "DEL";
    case Key::Insert: return "INS";
    case Key::PageUp: return "PG UP";
    case Key::PageDown: return "PG DN";
    case Key::LeftShift: return "L SHIFT";
    case Key::RightShift: return "R SHIFT";
    case Key::LeftControl: return "L CTRL";
    case Key::RightControl: return "R CTRL";
    case Key::LeftAlt: return "L ALT";
    case Key::RightAlt: return "R ALT";
    case Key::AppBack: return "BACK";
    default: return Upper(KeyName(k));
  }
}

// PadButton::Count stands for "no button" here, as it does in the result of FirstPadButtonDown.
std::string KeyBindingScreen::PadLabel(PadButton b) {
  switch (b) {
    case PadButton::LeftShoulder: return "LB";
    case PadButton::RightShoulder: return "RB";
    case PadButton::LeftStick: return "L STICK";
    case PadButton::RightStick: return "R STICK";
    case PadButton::DpadUp: return "D-UP";
    case PadButton::DpadDown: return "D-DOWN";
    case PadButton::DpadLeft: return "D-LEFT";
    case PadButton::DpadRight: return "D-RIGHT";
    case PadButton::Count: return "-";
    default: return Upper(PadButtonName(b));
  }
}

const std::string& KeyBindingScreen::ActionName(Action a) {
  return T("options.controls." + std::string(Controls::info(a).id));
}

void KeyBindingScreen::OnEnable() { Refresh(); }

// Hiding the page in the middle of a wait must end it, or the UI's key capture would stay on.
void KeyBindingScreen::OnDisable() { Stop(); }

// A call while another slot waits moves the wait: index, frame and deadline are all overwritten,
// and Refresh gives the earlier slot its label back.
void KeyBindingScreen::Listen(size_t index) {
  if (index >= slots.size()) return;
  if (clickSound) clickSound();
  listening_ = static_cast<int>(index);
  // The press that chose the slot (Return, Space, pad A) is not the key to bind.
  listenFrame_ = static_cast<long>(Time::frameCount());
  // Unscaled time lets the wait run out even when the time scale is 0.
  deadline_ = Time::unscaledTime() + kWaitSeconds;
  if (UiSystem* ui = UiSystem::current()) ui->SetKeyCapture(true);
  Refresh();
}

void KeyBindingScreen::Stop() {
  if (listening_ < 0) return;
  listening_ = -1;
  if (UiSystem* ui = UiSystem::current()) ui->SetKeyCapture(false);
  Refresh();
}

// Stop comes first so that a pending wait cannot bind a key over the defaults. The closing Refresh
// is still needed, since Stop repaints before the defaults are set, or not at all when no slot
// waited.
void KeyBindingScreen::ResetDefaults() {
  Stop();
  if (clickSound) clickSound();
  Controls::ResetDefaults();
  Refresh();
}

void KeyBindingScreen::Update() {
  if (listening_ < 0) return;
  InputSystem* in = InputSystem::current();
  if (!in || Time::frameCount() <= listenFrame_) return;
  const Slot s = slots[static_cast<size_t>(listening_)];
  // Escape is tested before the capture below, so it cancels for key and pad slots alike and
  // cannot be bound here.
  if (in->GetKeyDown(Key::Escape) || Time::unscaledTime() > deadline_) {
    Stop();
    return;
  }
  // A pad slot ignores keys and a key slot ignores pad buttons; the wait then simply goes on.
  if (s.slot == kPadSlot) {
    const PadButton b = in->FirstPadButtonDown();
    if (b == PadButton::Count) return;
    Controls::SetPad(s.action, b);
  } else {
    const Key k = in->FirstKeyDown();
    if (k == Key::None) return;
    Controls::SetKey(s.action, s.slot, k);
  }
  if (clickSound) clickSound();
  Stop();
}

void KeyBindingScreen::Refresh() {
  std::string clash;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& s = slots[i];
    Text* label = s.label.get();
    if (!label) continue;
    const Controls::Binding& b = Controls::binding(s.action);
    const Action other = s.slot == kPadSlot ? Controls::PadClash(s.action) : Controls::KeyClash(s.action, s.slot);
    const std::string name =
        s.slot == kPadSlot ? PadLabel(b.pad) : KeyLabel(b.keys[static_cast<size_t>(s.slot)]);
    // The waiting slot shows the prompt and skips the clash report, as its binding may be about to
    // change.
    if (static_cast<int>(i) == listening_) {
      label->text = T("options.controls.press");
      label->color = kWaiting;
      continue;
    }
    label->text = name;
    label->color = other == Action::Count ? kNormal : kClash;
    // Each clashing label turns red, but the line has room for one clash, so the first in slot
    // order wins.
    if (other != Action::Count && clash.empty())
      clash = T("options.controls.also", {name, ActionName(other), ActionName(s.action)});
  }
  if (Text* line = clashLine.get()) {
    line->text = clash.empty() ? T("options.controls.hint") : clash;
    line->color = clash.empty() ? kNormal : kClash;
  }
}

}  // namespace gs
