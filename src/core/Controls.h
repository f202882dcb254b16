#pragma once
#include <array>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/loop/Event.h"

namespace gs {

// The player's controls (docs/controls.md) as bindings the options screen can change: up to
// two keys and one controller button per action. The sticks and the mouse stay as they are;
// the walking and looking keys and buttons drive the same axes as the sticks. Screens read
// presses through here, so a changed binding works everywhere at once.
enum class Action : uint8_t {
  WalkUp, WalkDown, WalkLeft, WalkRight, LookLeft, LookRight,
  Beam, Rage, Jump, Drone, Transform,
  Pause, Back, Screenshot, Fullscreen,
  // The robot showcase's combat demo (it walks and turns on the walking bindings).
  RobotRun, RobotStrafeLeft, RobotStrafeRight, RobotJump, RobotPistol, RobotRifle, RobotHolster,
  RobotFire, RobotSingleShot, RobotRestart, RobotExit,
  Count
};

class Controls {
 public:
  static constexpr int kKeySlots = 2;
  static constexpr size_t kActions = static_cast<size_t>(Action::Count);
  // Where an action is used: two actions clash only when they share a screen.
  enum Screens : uint8_t { InPlay = 1, InMenus = 2, InRobot = 4, Everywhere = 7 };

  struct Binding {
    std::array<Key, kKeySlots> keys{Key::None, Key::None};
    PadButton pad = PadButton::Count;  // Count: none
  };
  struct Info {
    std::string_view id;  // options.ini: key_<id>, key_<id>_alt, pad_<id>
    uint8_t screens;  // Screens
    Binding defaults;
    bool robot;  // listed on the robot demo's pages of the controls screen
  };

  static const Info& info(Action a);
  static const Binding& binding(Action a);
  static void SetKey(Action a, int slot, Key k);
  static void SetPad(Action a, PadButton b);
  static void Set(Action a, const Binding& b);
  static void ResetDefaults();
  // Action::Count for an unknown id.
  static Action FromId(std::string_view id);

  // A bound key or the bound button went down this frame, is held, went up.
  static bool Down(Action a);
  static bool Held(Action a);
  static bool Up(Action a);
  static bool KeyHeld(Action a);
  static bool PadDown(Action a);
  // Another action on the same screens bound to this key (or button); Count when none.
  static Action KeyClash(Action a, int slot);
  static Action PadClash(Action a);

  // Raised after any change (the options file is written, the axes rebound).
  static Event<>& changed();

 private:
  static void Changed();
};

}  // namespace gs
