#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Selectable.h"

namespace gs {

class Canvas;
class InputSystem;
class Selectable;
struct UiDrawList;

// Keyboard and game-controller focus for the UI, so every screen works without a pointer.
// The widgets it walks are the ones a tap could reach now: active, interactable,
// navigable Selectables whose centre is not covered by anything drawn over them, so only
// the panel on top is walked. Arrows, the D-pad and the left stick move the focus to the
// nearest widget in that direction; Tab and Shift+Tab step through them in reading order
// (rows top to bottom, left to right); Return, Space and the pad's A press the focused one
// as a tap at its centre would. When the focused widget is covered or hidden by a panel that
// opened, focus goes to that panel's first widget (its `focusFirst` one, else the first in
// reading order) and comes back when the panel closes. A pointer press hides the ring; any
// of these keys shows it again. The back key stays with the screens (MenuBackKey, PauseKeys).
class UiFocus {
 public:
  // Runs once a frame after the pointers and typing; `typingEnded`: a text field let go of
  // the keyboard this frame (its Return must not also press a button).
  void Update(InputSystem& in, bool typingEnded);

  Selectable* focused() const;
  // Focuses `s` (or nothing) and shows the ring.
  void SetFocus(Selectable* s);
  bool ringVisible() const { return visible_ && focused(); }
  void HideRing() { visible_ = false; }

  // The ring around the focused widget, when it belongs to `canvas` and is shown.
  void AppendRing(UiDrawList& out, const Canvas* canvas) const;

  // Seconds a held direction waits before repeating, and between repeats.
  static constexpr float kRepeatDelay = 0.45f;
  static constexpr float kRepeatEvery = 0.14f;
  static constexpr float kStickThreshold = 0.6f;

  // Whether a tap at the widget's centre would reach it: shown, interactable, on the
  // screen and not covered.
  static bool TapReaches(const Selectable* s);
  // ... and it takes the focus.
  static bool Reachable(const Selectable* s) { return s && s->navigable && TapReaches(s); }

 private:
  enum class Dir : int8_t { None = -1, Up, Down, Left, Right };
  struct Candidate {
    Selectable* s;
    Vector2 centre;  // screen pixels, origin bottom-left
    Vector2 half;    // half size in pixels
  };
  void CollectCandidates();
  Selectable* Default() const;
  Selectable* Restore();
  Selectable* Towards(Dir d) const;
  Selectable* Step(int delta) const;
  Dir HeldDirection(InputSystem& in) const;
  bool Press(Selectable* s) const;

  Handle<Selectable> focused_;
  // Widgets that lost the focus to a panel that opened, oldest first.
  std::vector<Handle<Selectable>> covered_;
  std::vector<Candidate> candidates_;
  bool visible_ = false;
  Dir held_ = Dir::None;
  float nextRepeat_ = 0;
};

}  // namespace gs
