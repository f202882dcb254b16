/*
 * Translates keys and controller buttons to lower-case names and back. Key names sit in a table of
 * strings that is built on the first lookup and serves both directions; button names are a
 * constant array indexed by enumerator. Searches by name are linear and match exactly, so "Space"
 * finds nothing. Names such as "a" exist in both sets, so the caller must know which device is
 * meant.
 */
#include "engine/input/Key.h"

#include <array>
#include <string>

namespace gs {

namespace {

struct Names {
  std::array<std::string, static_cast<size_t>(Key::Count)> byKey;
  Names() {
    // Relies on A to Z being consecutive in Key: i = 2 writes "c" into the slot of Key::C.
    for (int i = 0; i < 26; ++i) byKey[static_cast<size_t>(Key::A) + i] = std::string(1, static_cast<char>('a' + i));
    for (int i = 0; i < 10; ++i)
      byKey[static_cast<size_t>(Key::Alpha0) + i] = std::string(1, static_cast<char>('0' + i));
    for (int i = 0; i < 12; ++i) byKey[static_cast<size_t>(Key::F1) + i] = "f" + std::to_string(i + 1);
    const std::pair<Key, const char*> named[] = {
        {Key::None, "none"},
        {Key::Space, "space"},
        {Key::Return, "return"},
        {Key::Escape, "escape"},
        {Key::Backspace, "backspace"},
        {Key::Tab, "tab"},
        {Key::Delete, "delete"},
        {Key::Insert, "insert"},
        {Key::Home, "home"},
        {Key::End, "end"},
        {Key::PageUp, "page up"},
        {Key::PageDown, "page down"},
        {Key::UpArrow, "up"},
        {Key::DownArrow, "down"},
        {Key::LeftArrow, "left"},
        {Key::RightArrow, "right"},
        {Key::LeftShift, "left shift"},
        {Key::RightShift, "right shift"},
        {Key::LeftControl, "left ctrl"},
        {Key::RightControl, "right ctrl"},
        {Key::LeftAlt, "left alt"},
        {Key::RightAlt, "right alt"},
        {Key::Minus, "-"},
        {Key::Equals, "="},
        {Key::Comma, ","},
        {Key::Period, "."},
        {Key::Slash, "/"},
        {Key::AppBack, "app back"},
    };
    // A key left out of every step here keeps an empty name.
    for (auto& [k, n] : named) byKey[static_cast<size_t>(k)] = n;
  }
};

const Names& names() {
  // Never changed after construction, so the views KeyName hands out stay valid until the program
  // exits.
  static const Names n;
  return n;
}

}  // namespace

std::string_view KeyName(Key key) {
  size_t i = static_cast<size_t>(key);
  return i < names().byKey.size() ? std::string_view(names().byKey[i]) : std::string_view("none");
}

namespace {
constexpr std::string_view kPadNames[] = {"a",           "b",           "x",           "y",
                                          "back",        "guide",       "start",       "left stick",
                                          "right stick", "left shoulder", "right shoulder", "dpad up",
                                          "dpad down",   "dpad left",   "dpad right"};
// Catches a missing or extra name but not two swapped ones: the order must follow PadButton.
static_assert(std::size(kPadNames) == static_cast<size_t>(PadButton::Count));
}  // namespace

std::string_view PadButtonName(PadButton b) {
  const size_t i = static_cast<size_t>(b);
  return i < std::size(kPadNames) ? kPadNames[i] : std::string_view("none");
}

PadButton PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kPadNames); ++i)
    if (kPadNames[i] == name) return static_cast<PadButton>(i);
  return PadButton::Count;
}

Key KeyFromName(std::string_view name) {
  const auto& n = names().byKey;
  // Skips None, since "none" and unknown names both end at the return below.
  for (size_t i = 1; i < n.size(); ++i)
    if (n[i] == name) return static_cast<Key>(i);
  return Key::None;
}

}  // namespace gs
