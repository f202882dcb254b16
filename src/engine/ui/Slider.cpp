/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the slider's rectangle, then a value through SetNormalizedValue and
 * SetValue, where clamping, rounding, redrawing and the change event happen in that order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gs {

void Slider::SetRange(float min, float max) {
  if (!std::isfinite(min)) min = 0;
  if (!std::isfinite(max)) max = min;
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  // Fitting the value to a new range redraws but raises no event.
  SetValue(value_, false);
}

void Slider::SetValue(float v, bool notify) {
  if (!std::isfinite(v)) v = min_;
  v = Mathf::Clamp(v, min_, max_);
  if (wholeNumbers) v = std::round(v);
  // Compared after clamping and rounding, so dragging on past an end raises nothing.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Raise(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t, bool notify) {
  SetValue(Mathf::LerpUnclamped(min_, max_, std::isfinite(t) ? Mathf::Clamp01(t) : 0.0f), notify);
}

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  auto set = [axis](Vector2& v, float x) { (axis ? v.y : v.x) = x; };
  // One edge stays put and the other moves: at 0.3 reversed, the fill spans 0.7 to 1.
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    set(reversed ? fill->anchorMin : fill->anchorMax, reversed ? 1 - t : t);
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin = {0, 0};
    h->anchorMax = {1, 1};
    float at = reversed ? 1 - t : t;
    set(h->anchorMin, at);
    set(h->anchorMax, at);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt || !IsInteractable()) return;
  UiRect r = rt->rect();
  Vector2 local = rt->ScreenToLocal(screen);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  // The rectangle is relative to the pivot, so its origin is subtracted: width 200 from x = -100
  // with the pointer at 50 gives 0.75, or 0.25 when reversed.
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

}  // namespace gs
