#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

// Lays its active children out in rows of equal cells, left to right and top to bottom,
// starting at the top-left inside `padding`, the whole block centred horizontally when
// centre is set. Children keep their order; inactive ones take no cell. The UI system
// arranges every enabled grid before it hit-tests or draws.
class GridLayout : public Component {
 public:
  Vector2 cellSize{200, 200};
  Vector2 spacing{20, 20};
  int columns = 0;  // 0: as many as fit the width
  float padding = 0;
  bool centre = true;

  int ColumnCount() const;
  void Arrange();

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<GridLayout*>& enabledGrids();
};

}  // namespace gs
