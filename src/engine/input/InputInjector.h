#pragma once
#include <string_view>

#include "engine/input/InputSystem.h"

namespace gs {

// Input for tests and the autoplay bot, through the same event path as real devices, so
// what they do is exactly what a player's hands would do. Events take effect at the next
// frame; a press and a release queued together land in consecutive frames.
class InputInjector {
 public:
  explicit InputInjector(InputSystem& system) : s_(system) {}
  // The running App's input system (which must exist).
  InputInjector();

  void KeyDown(Key k) { s_.OnKey(k, true); }
  void KeyUp(Key k) { s_.OnKey(k, false); }
  // Down next frame, up the frame after.
  void TapKey(Key k) {
    KeyDown(k);
    KeyUp(k);
  }

  // Holds an axis at a value until changed (0 releases it).
  void SetAxis(std::string_view axis, float value) { s_.SetInjectedAxis(axis, value); }
  void ClearAxes() { s_.ClearInjectedAxes(); }

  // The mouse as the primary pointer (pixels, origin bottom-left).
  void PointerDown(Vector2 p) {
    s_.OnMouseMove(p);
    s_.OnMouseButton(0, true);
  }
  void PointerMove(Vector2 p) { s_.OnMouseMove(p); }
  void PointerUp(Vector2 p) {
    s_.OnMouseMove(p);
    s_.OnMouseButton(0, false);
  }
  // Press next frame, release the frame after, at the same place.
  void Click(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
  }

  void TouchDown(int finger, Vector2 p) { s_.OnTouch(finger, TouchPhase::Began, p); }
  void TouchMove(int finger, Vector2 p) { s_.OnTouch(finger, TouchPhase::Moved, p); }
  void TouchUp(int finger, Vector2 p) { s_.OnTouch(finger, TouchPhase::Ended, p); }

  void PadAxis(int pad, gs::PadAxis axis, float value) { s_.OnControllerAxis(pad, axis, value); }
  void PadButtonDown(int pad, PadButton b) { s_.OnControllerButton(pad, b, true); }
  void PadButtonUp(int pad, PadButton b) { s_.OnControllerButton(pad, b, false); }

  void Type(std::string_view utf8) { s_.OnTextInput(utf8); }

  InputSystem& system() { return s_; }

 private:
  InputSystem& s_;
};

}  // namespace gs
