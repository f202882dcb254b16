/*
 * Answers whether a player action went down, is held or went up by polling Input on the keys and
 * pad button bound to it. A fixed table gives each action's id, screens and default binding, and a
 * mutable copy, filled on first use, holds the live bindings. The setters write that copy and then
 * call Changed, which hands the walk and look bindings to the input system's axes before it raises
 * the event. The clash queries compare live bindings but take the screens from the fixed table.
 */
#include "core/Controls.h"

#include "engine/diag/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace gs {

namespace {

using B = Controls::Binding;
constexpr PadButton kNoPad = PadButton::Count;

// clang-format off
constexpr uint8_t kWalking = Controls::InPlay | Controls::InRobot;
// Indexed by the Action value, so the rows must stand in the enum's order. A row left out would
// shift the ones after it and leave a last entry with an empty id and no screens.
const Controls::Info kInfo[Controls::kActions] = {
    {"walk_up",    kWalking,             B{{Key::W, Key::UpArrow}, PadButton::DpadUp},       false},
    {"walk_down",  kWalking,             B{{Key::S, Key::DownArrow}, PadButton::DpadDown},   false},
    {"walk_left",  kWalking,             B{{Key::A, Key::LeftArrow}, PadButton::DpadLeft},   false},
    {"walk_right", kWalking,             B{{Key::D, Key::RightArrow}, PadButton::DpadRight}, false},
    {"look_left",  Controls::InPlay,     B{{Key::Q, Key::None}, kNoPad},          false},
    {"look_right", Controls::InPlay,     B{{Key::E, Key::None}, kNoPad},          false},
    {"beam",       Controls::InPlay,     B{{Key::Alpha1, Key::J}, PadButton::X},  false},
    {"rage",       Controls::InPlay,     B{{Key::Alpha2, Key::L}, PadButton::B},  false},
    {"jump",       Controls::InPlay,     B{{Key::Alpha3, Key::K}, PadButton::A},  false},
    {"drone",      Controls::InPlay,     B{{Key::Alpha4, Key::U}, PadButton::Y},  false},
    {"transform",  Controls::InPlay,     B{{Key::Alpha5, Key::I}, PadButton::RightShoulder}, false},
    {"pause",      Controls::InPlay,     B{{Key::Escape, Key::P}, PadButton::Start}, false},
    {"back",       Controls::InMenus,    B{{Key::Escape, Key::None}, PadButton::B}, false},
    {"screenshot", Controls::Everywhere, B{{Key::C, Key::None}, kNoPad},          false},
    {"fullscreen", Controls::Everywhere, B{{Key::F11, Key::None}, kNoPad},        false},
    {"robot_run",          Controls::InRobot, B{{Key::LeftShift, Key::None}, PadButton::LeftStick},   true},
    {"robot_strafe_left",  Controls::InRobot, B{{Key::Q, Key::None}, kNoPad},                         true},
    {"robot_strafe_right", Controls::InRobot, B{{Key::E, Key::None}, kNoPad},                         true},
    {"robot_jump",         Controls::InRobot, B{{Key::Space, Key::None}, PadButton::A},               true},
    {"robot_pistol",       Controls::InRobot, B{{Key::Alpha1, Key::None}, PadButton::X},              true},
    {"robot_rifle",        Controls::InRobot, B{{Key::Alpha2, Key::None}, PadButton::Y},              true},
    {"robot_holster",      Controls::InRobot, B{{Key::Alpha0, Key::None}, PadButton::B},              true},
    // Fire and the single shot are also the mouse buttons, which stay as they are.
    {"robot_fire",         Controls::InRobot, B{{Key::None, Key::None}, PadButton::RightShoulder},    true},
    {"robot_single_shot",  Controls::InRobot, B{{Key::None, Key::None}, PadButton::LeftShoulder},     true},
    {"robot_restart",      Controls::InRobot, B{{Key::R, Key::None}, PadButton::Back},                true},
    {"robot_exit",         Controls::InRobot, B{{Key::Escape, Key::None}, PadButton::Start},          true},
};
// clang-format on

std::array<Controls::Binding, Controls::kActions>& bindings() {
  // Filled from the defaults on the first call, so every action has a binding before anything is
  // loaded or changed.
  static std::array<Controls::Binding, Controls::kActions> b = [] {
    std::array<Controls::Binding, Controls::kActions> d;
    for (size_t i = 0; i < Controls::kActions; ++i) d[i] = kInfo[i].defaults;
    return d;
  }();
  return b;
}

Event<>& changedEvent() {
  static Event<> e;
  return e;
}

// Keeps lookups inside the arrays: an out-of-range action such as Count gives index 0, so the
// queries then answer for WalkUp. The setters turn such actions away first, or they would rebind
// WalkUp.
size_t At(Action a) { return static_cast<size_t>(a) < Controls::kActions ? static_cast<size_t>(a) : 0; }

void BindAxes() {
  InputSystem* in = InputSystem::current();
  if (!in) return;
  // Empty slots are left out: by default WalkUp gives W and UpArrow, LookLeft only Q, and an
  // action with both slots cleared gives an empty list.
  auto keys = [](Action a) {
    std::vector<Key> k;
    for (Key key : Controls::binding(a).keys)
      if (key != Key::None) k.push_back(key);
    return k;
  };
  in->BindKeys(AxisId::Vertical, keys(Action::WalkDown), keys(Action::WalkUp));
  in->BindKeys(AxisId::Horizontal, keys(Action::WalkLeft), keys(Action::WalkRight));
  in->BindKeys(AxisId::MouseX, keys(Action::LookLeft), keys(Action::LookRight));
  // Unlike the keys, an unbound button is not filtered out: LookLeft passes Count by default.
  auto pad = [](Action a) { return Controls::binding(a).pad; };
  in->BindPadButtons(AxisId::Vertical, pad(Action::WalkDown), pad(Action::WalkUp));
  in->BindPadButtons(AxisId::Horizontal, pad(Action::WalkLeft), pad(Action::WalkRight));
  in->BindPadButtons(AxisId::MouseX, pad(Action::LookLeft), pad(Action::LookRight));
}

}  // namespace

// Writes the defaults directly instead of through Changed, so the axes are not rebound here and
// the listeners are dropped without being told.
GS_RESET_STATICS(Controls) {
  for (size_t i = 0; i < Controls::kActions; ++i) bindings()[i] = kInfo[i].defaults;
  changedEvent().Clear();
}

const Controls::Info& Controls::info(Action a) { return kInfo[At(a)]; }
const Controls::Binding& Controls::binding(Action a) { return bindings()[At(a)]; }

// Key::None empties the slot. A key that another action already uses is accepted; KeyClash is
// there to ask about that.
void Controls::SetKey(Action a, int slot, Key k) {
  if (a >= Action::Count || slot < 0 || slot >= kKeySlots) return;
  bindings()[At(a)].keys[static_cast<size_t>(slot)] = k;
  Changed();
}

void Controls::SetPad(Action a, PadButton b) {
  if (a >= Action::Count) return;
  bindings()[At(a)].pad = b;
  Changed();
}

// Replaces both keys and the button under one Changed call, so listeners hear of it once rather
// than once per part.
void Controls::Set(Action a, const Binding& b) {
  if (a >= Action::Count) return;
  bindings()[At(a)] = b;
  Changed();
}

void Controls::ResetDefaults() {
  for (size_t i = 0; i < kActions; ++i) bindings()[i] = kInfo[i].defaults;
  Changed();
}

Action Controls::FromId(std::string_view id) {
  for (size_t i = 0; i < kActions; ++i)
    if (kInfo[i].id == id) return static_cast<Action>(i);
  return Action::Count;
}

// Each input is tested on its own, so pressing the second key while the first is held counts as a
// new press.
bool Controls::Down(Action a) {
  const Binding& b = binding(a);
  for (Key k : b.keys)
    if (k != Key::None && Input::GetKeyDown(k)) return true;
  return PadDown(a);
}

bool Controls::Held(Action a) { return KeyHeld(a) || (binding(a).pad != kNoPad && Input::GetPadButton(binding(a).pad)); }

// Letting go of one input is enough, even while another bound to the same action is still down, so
// Up and Held can both be true in one frame.
bool Controls::Up(Action a) {
  const Binding& b = binding(a);
  for (Key k : b.keys)
    if (k != Key::None && Input::GetKeyUp(k)) return true;
  return b.pad != kNoPad && Input::GetPadButtonUp(b.pad);
}

bool Controls::KeyHeld(Action a) {
  for (Key k : binding(a).keys)
    if (k != Key::None && Input::GetKey(k)) return true;
  return false;
}

bool Controls::PadDown(Action a) { return binding(a).pad != kNoPad && Input::GetPadButtonDown(binding(a).pad); }

// Returns the first clash in enum order. If RobotJump's first slot is set to W, WalkUp is
// returned: its screens are 1 | 4 = 5, and 5 & 4 is not zero.
Action Controls::KeyClash(Action a, int slot) {
  if (a >= Action::Count || slot < 0 || slot >= kKeySlots) return Action::Count;
  const Key k = binding(a).keys[static_cast<size_t>(slot)];
  // An empty slot never clashes; without this test it would match the empty slots of other
  // actions.
  if (k == Key::None) return Action::Count;
  for (size_t i = 0; i < kActions; ++i) {
    // Skipping the action itself means the same key in both of its slots is not reported. Pause
    // and Back share Escape by default without a clash, since 1 & 2 is 0.
    if (i == At(a) || !(kInfo[i].screens & info(a).screens)) continue;
    for (Key other : bindings()[i].keys)
      if (other == k) return static_cast<Action>(i);
  }
  return Action::Count;
}

Action Controls::PadClash(Action a) {
  if (a >= Action::Count) return Action::Count;
  const PadButton p = binding(a).pad;
  // Many actions have no button, and they would otherwise all match each other here.
  if (p == kNoPad) return Action::Count;
  for (size_t i = 0; i < kActions; ++i)
    if (i != At(a) && (kInfo[i].screens & info(a).screens) && bindings()[i].pad == p) return static_cast<Action>(i);
  return Action::Count;
}

Event<>& Controls::changed() { return changedEvent(); }

// The axes are rebound first, so a listener already finds them matching the new bindings.
void Controls::Changed() {
  BindAxes();
  changedEvent().Raise();
}

}  // namespace gs
