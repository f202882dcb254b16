#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

struct PointerEvent {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // since the previous frame
};

// A UI component that takes pointer input. A press goes to the nearest handler at or above
// the topmost raycast target under it; that handler then gets every drag of the pointer
// and its release, and a click when the release is over it again. Handlers only get
// events while active and enabled.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace gs
