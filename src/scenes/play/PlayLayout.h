#pragma once

#include "engine/object/GameObject.h"
#include "scenes/CanvasFit.h"

namespace gs {

class Text;

// How the play screen holds up on other screens: every canvas fits the whole 1920×1080
// layout (gaining room in the other direction) from 4:3 to 21:9 and beyond, screens
// narrower than 4:3 letterbox it between black bars, and text over the world carries an
// outline so it reads on pale pavement as on dark water.
class PlayLayout {
 public:
  static constexpr float kMinAspect = CanvasFit::kMinAspect;
  static void Fit(GameObject* canvas);
  static void Legible(Text* text);
  // The bars canvas, drawn over the world and beneath every other canvas.
  static GameObject* BuildLetterbox();
};

}  // namespace gs
