#include "engine/ui/OnScreenJoystick.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gs {

float OnScreenJoystick::rangeUnits() const {
  if (movementRange > 0) return movementRange;
  const RectTransform* rt = GetComponent<RectTransform>();
  float w = rt ? rt->rect().width * 0.5f : 0.0f;
  return w > 0 ? w : 100.0f;
}

void OnScreenJoystick::Deflect(Vector2 screen) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  // In local units the range needs no screen scale; the rect centre is the rest point.
  Vector2 local = rt->ScreenToLocal(screen) - rt->rect().center();
  Vector2 v = local / rangeUnits();
  // Drop the unused axis before clamping, so a one-axis stick still reaches full travel.
  if (axes == Axes::HorizontalOnly) v.y = 0;
  if (axes == Axes::VerticalOnly) v.x = 0;
  value_ = Vector2::ClampMagnitude(v, 1.0f);
  Publish();
}

void OnScreenJoystick::Publish() {
  if (RectTransform* h = handle.get()) h->anchoredPosition = value_ * rangeUnits();
  InputSystem* in = InputSystem::current();
  if (!in) return;
  if (axes != Axes::VerticalOnly) in->SetWidgetAxis(this, horizontalAxis, value_.x);
  if (axes != Axes::HorizontalOnly) in->SetWidgetAxis(this, verticalAxis, value_.y);
}

void OnScreenJoystick::Release() {
  pointer_ = kNoPointer;
  value_ = {};
  if (RectTransform* h = handle.get()) h->anchoredPosition = {};
  if (InputSystem* in = InputSystem::current()) in->ClearWidgetAxes(this);
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& e) {
  if (isHeld()) return;  // one thumb at a time
  pointer_ = e.pointerId;
  Deflect(e.position);
}

void OnScreenJoystick::OnDrag(const PointerEvent& e) {
  if (e.pointerId == pointer_) Deflect(e.position);
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& e) {
  if (e.pointerId == pointer_) Release();
}

void OnScreenJoystick::OnDisable() { Release(); }
void OnScreenJoystick::OnDestroy() { Release(); }

}  // namespace gs
