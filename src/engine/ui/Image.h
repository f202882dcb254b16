#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gs {

// A sprite, or a plain colour when it has none, over its rectangle. Filled images show
// only a part: a horizontal or vertical bar, or a radial wedge, of fillAmount (kept in
// 0..1; a non-number reads as 0).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: where the wedge starts: 0 bottom, 1 right, 2 top, 3 left.
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);

  void Populate(UiDrawList& out, const UiElement& el, Color c, Vector2 offsetPx, bool outline) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace gs
