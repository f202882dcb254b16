#pragma once
#include "engine/loop/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/Selectable.h"

namespace gs {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rectangle and a handle that the
// slider anchors along its length. Pressing or dragging on it sets the value from the
// pointer's place along its rectangle.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);  // swapped if reversed; the value is re-clamped
  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); a non-number reads as minValue.
  void SetValue(float v, bool notify = true);
  float normalizedValue() const;
  void SetNormalizedValue(float t, bool notify = true);

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  void SetFromPointer(Vector2 screen);
  void UpdateVisuals();
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace gs
