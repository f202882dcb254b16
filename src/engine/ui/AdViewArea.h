#pragma once
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace gs {

class GameObject;

// The parts of the screen that advertising views cover: a banner strip along an edge, a
// rectangle in a corner. Canvases that avoid them (Canvas::avoidAdViews) lay out in the
// rectangle the views leave, so nothing a player presses or reads sits under an ad.
class AdViewArea {
 public:
  // A view stays registered until removed or destroyed; an inactive one covers nothing.
  static void Add(GameObject* view);
  static void Remove(GameObject* view);
  // Screen boxes (pixels, origin bottom-left) of the views on screen, into `out`.
  static void Views(std::vector<UiRect>& out);
  static bool any();
  // The screen less the views: each view in turn keeps the largest of the four rectangles
  // beside it (below a top strip, above a bottom one, beside a corner rectangle).
  static UiRect Free(float screenWidth, float screenHeight);
};

}  // namespace gs
