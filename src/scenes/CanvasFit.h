#pragma once

#include "engine/object/GameObject.h"

namespace gs {

// The screens are laid out for 1920×1080, a phone on its side. A fitted canvas keeps that
// whole rectangle on screen at any landscape shape, from a 4:3 tablet to 21:9 (the other
// direction gains room), and screens narrower than 4:3 letterbox it to a 4:3 band. It lays
// out in the part of the screen the advertising views leave.
class CanvasFit {
 public:
  static constexpr float kMinAspect = 4.0f / 3.0f;
  static void Apply(GameObject* canvas);
};

}  // namespace gs
