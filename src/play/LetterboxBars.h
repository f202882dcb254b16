#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Canvas;
class RectTransform;

// Black bars above and below a letterboxed canvas: on a screen narrower than `aspect`
// each covers half of what the band of that aspect leaves over; otherwise they are empty.
class LetterboxBars : public Component {
 public:
  float aspect = 4.0f / 3.0f;
  Handle<RectTransform> top, bottom;

  void LateUpdate() override;
  // Height of each bar in screen pixels for a screen of w × h.
  static float BarPixels(float w, float h, float aspect);
};

}  // namespace gs
