/*
 * Sizes both bars in LateUpdate from the current screen, converting pixels to canvas units through
 * the canvas scale.
 */
#include "play/LetterboxBars.h"

#include "engine/hub/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gs {

float LetterboxBars::BarPixels(float w, float h, float aspect) {
  if (aspect <= 0 || h <= 0 || w / h >= aspect) return 0;
  // With aspect 4/3, an 800 by 1000 screen holds a 600 pixel band, so each bar gets 200.
  return (h - w / aspect) * 0.5f;
}

void LetterboxBars::LateUpdate() {
  const Canvas* canvas = GetComponent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const float bar = BarPixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), aspect);
  for (RectTransform* r : {top.get(), bottom.get()})
    if (r) r->sizeDelta = {0, bar > 0 ? bar / scale + 1 : 0};
}

}  // namespace gs
