#pragma once
#include <cstdint>
#include <string_view>

namespace gs {

// Keyboard keys as the game names them, independent of any window library. The window
// front end translates its scancodes into these (see docs/engine/input.md, Input).
// clang-format off
enum class Key : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, Comma, Period, Slash,
  AppBack,  // the phone's back key
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

// Game controller buttons and axes. The numbering follows SDL's game-controller
// enumerations (SDL_CONTROLLER_BUTTON_* / SDL_CONTROLLER_AXIS_*), checked at compile time
// in InputSystem.cpp, so the window front end can cast SDL values directly.
// clang-format off
enum class PadButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
// clang-format on

enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// Lower-case names for key bindings in option files: "a", "space", "left shift", "up".
std::string_view KeyName(Key key);
// Key::None for an unknown name.
Key KeyFromName(std::string_view name);
// "a", "b", "x", "y", "back", "guide", "start", "left stick", "right stick", "left shoulder",
// "right shoulder", "dpad up", "dpad down", "dpad left", "dpad right"; "none" for Count.
std::string_view PadButtonName(PadButton b);
// PadButton::Count for "none" or an unknown name.
PadButton PadButtonFromName(std::string_view name);

}  // namespace gs
