#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/UiGeometry.h"

namespace gs {

class GameObject;
struct UiDrawList;

struct LayoutProblem {
  std::string element;  // the element's path under the panel, with its words
  std::string what;
};

// What a shown panel must keep on the current screen, for every size and language:
//  - each text's laid-out lines fit its box;
//  - no two texts come within half a percent of the band's height of each other; no text
//    overlaps a button, card or picture it does not belong to (a plate drawn behind it, or
//    its own card over the picture, is fine); no two buttons or cards overlap;
//  - no text, button or card lies off the screen, and nothing under an ad view;
//  - buttons are at least 40 px at the 1280×720 scale and body text at least 18 px at the
//    1080-line scale (both scaled to the band the canvas lays out in);
//  - text contrasts 4.5:1 with what is drawn behind it (3:1 for large titles); where the 3D
//    world shows through, it counts as mid grey unless the text carries an outline.
class LayoutCheck {
 public:
  static constexpr float kBodyPxAt1080 = 18;
  static constexpr float kButtonPxAt720 = 40;
  static constexpr float kContrast = 4.5f;
  static constexpr float kLargeContrast = 3.0f;

  // `drawn`: this frame's draw list (what lies behind each text); `adViews`: the ad views'
  // screen boxes (pixels, origin bottom-left).
  // `skip`: elements (and what lies under them) left out.
  static std::vector<LayoutProblem> Check(GameObject* panel, const UiDrawList& drawn,
                                          const std::vector<UiRect>& adViews,
                                          const std::function<bool(const GameObject*)>& skip = {});
  // WCAG contrast ratio of two opaque colours, 1 to 21.
  static float Contrast(Color a, Color b);
};

}  // namespace gs
