#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

// Draws the graphics of its object four more times behind them, offset diagonally by
// effectDistance (reference units) in effectColor.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;  // multiply by the graphic's own alpha
};

}  // namespace gs
