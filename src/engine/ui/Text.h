#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace gs {

// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

// A string in its rectangle: lines split at '\n' and, with wrap, at spaces to fit the
// width (a word wider than the line stays whole). Sizes are in reference units; widths
// come from the UI system's text measurer (the renderer installs its font's; headless an
// estimate). Text does not rotate with its object, only its place does.
// Unlike images, text is not a raycast target by default: a label must not swallow
// presses meant for the button under it or for the world behind a HUD.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // A text that does not fit its box at fontSize is drawn smaller, down to minShrink of it,
  // so a longer language fits the box a shorter one was laid out for.
  bool shrinkToFit = false;
  float minShrink = 0.6f;

  // The size it is drawn at in a box of these reference units: fontSize, or with
  // shrinkToFit the largest size down to minShrink × fontSize at which its lines fit.
  float FittedSize(Vector2 box) const;

  // Lines as they would be drawn in a box `widthPx` wide at `fontPx`.
  std::vector<std::string> Lines(float widthPx, float fontPx) const;
  // Width and height of the unwrapped text, in reference units.
  Vector2 preferredSize() const;

  void Populate(UiDrawList& out, const UiElement& el, Color c, Vector2 offsetPx, bool outline) const override;
};

// Width in pixels of one line, by the running UI system's measurer or the estimate.
float MeasureTextWidth(std::string_view text, float fontPx, bool bold);
// Approximate width: DejaVu Sans averages a little over half an em per character.
float EstimateTextWidth(std::string_view text, float fontPx, bool bold);

}  // namespace gs
