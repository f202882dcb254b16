#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"

namespace gs {

// What game components read: the running App's InputSystem as of this frame. Without an
// InputSystem every query reads as idle.
//
// Mouse button 0 is the primary pointer (the first touch while there are touches), seen
// from the world: a press that began on a UI widget is not reported (no down, held or up),
// so a click on a button never also steers the creature. Buttons 1 and 2 are the raw mouse.
class Input {
 public:
  // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel": -1..1, the
  // strongest of keyboard, mouse, controllers, on-screen joysticks and injected values.
  // An unknown name reads 0 and is logged once.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  // One source only, e.g. the on-screen joystick's "Mouse X".
  static float GetAxis(std::string_view name, InputSource source);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Primary pointer position in pixels (origin bottom-left, z = 0).
  static Vector3 mousePosition();
  // The primary pointer's current press began on a UI widget.
  static bool IsPointerOverUi();

  static int touchCount();
  static const std::vector<Touch>& touches();
  static Touch GetTouch(int index);  // a default Touch when out of range

  static bool GetPadButton(PadButton b);
  static bool GetPadButtonDown(PadButton b);
  static bool GetPadButtonUp(PadButton b);

  static const std::string& inputString();

  // While `held()` returns true something above the game (a full-screen advertisement)
  // owns the input: every query here reads idle (keys, pad, axes, the world's pointer,
  // touches, typed text). The UI's own pointer path is untouched, so that thing's buttons
  // still work. Reset with the App.
  static void SetHeldWhile(bool (*held)());
  static bool held();
};

}  // namespace gs
