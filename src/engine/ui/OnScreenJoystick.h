#pragma once
#include "engine/input/InputSystem.h"
#include "engine/object/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace gs {

class RectTransform;

// A thumb stick drawn on the screen: press on it and drag; the deflection is the drag from
// the stick's centre divided by movementRange, held within the unit circle, and it is
// published on two input axes (by default "Horizontal" and "Vertical"; a look stick uses
// "Mouse X"). The handle follows the thumb. Releasing, disabling or hiding the stick puts
// it back to 0 at once.
class OnScreenJoystick : public PointerHandler {
 public:
  enum class Axes { Both, HorizontalOnly, VerticalOnly };

  AxisId horizontalAxis = AxisId::Horizontal;
  AxisId verticalAxis = AxisId::Vertical;
  Axes axes = Axes::Both;
  float movementRange = 0;  // reference units; 0: half the stick's width
  Handle<RectTransform> handle;

  Vector2 value() const { return value_; }
  bool isHeld() const { return pointer_ != kNoPointer; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr int kNoPointer = -1000;
  void Deflect(Vector2 screen);
  void Publish();
  void Release();
  float rangeUnits() const;

  Vector2 value_;
  int pointer_ = kNoPointer;
};

}  // namespace gs
