/*
 * Places child rectangles in a grid by overwriting their anchors, pivot, size and position each
 * time Arrange runs, so manual changes to those do not last. ColumnCount settles the columns
 * first, from the fixed number or the width. Enabled grids are listed in a shared vector.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gs {

namespace {
std::vector<GridLayout*>& grids() {
  static std::vector<GridLayout*> g;
  return g;
}
}  // namespace

GS_RESET_STATICS(GridLayout) { grids().clear(); }

const std::vector<GridLayout*>& GridLayout::enabledGrids() { return grids(); }
void GridLayout::OnEnable() { grids().push_back(this); }
void GridLayout::OnDisable() { grids().erase(std::remove(grids().begin(), grids().end(), this), grids().end()); }

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const RectTransform* rt = GetComponent<RectTransform>();
  float w = rt ? rt->rect().width - 2 * padding : cellSize.x;
  // One spacing is added to the width because the last cell needs no gap after it: width 1000 with
  // 200 cells and 20 spacing gives 1020 / 220, so 4 columns. At least one column keeps Arrange
  // from dividing by zero.
  return std::max(1, static_cast<int>(std::floor((w + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::Arrange() {
  const RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  const UiRect r = self->rect();
  const int cols = ColumnCount();
  auto cell = [](Transform* child) -> RectTransform* {
    return child->gameObject()->activeSelf() ? child->gameObject()->GetComponent<RectTransform>() : nullptr;
  };
  int count = 0;
  // Children are counted first because a single short row is centred by the cells it really has.
  for (Transform* child : transform().children()) count += cell(child) != nullptr;
  const int used = std::min(cols, count);
  const float blockW = used * cellSize.x + std::max(0, used - 1) * spacing.x;
  // Four such cells span 860, so in a width of 1000 the block starts at 70.
  const float left = centre ? -blockW * 0.5f + r.width * 0.5f : padding;
  int i = 0;
  for (Transform* child : transform().children()) {
    RectTransform* c = cell(child);
    if (!c) continue;
    const int col = i % cols, row = i / cols;
    ++i;
    // Cells hang from the parent's top-left corner.
    c->anchorMin = c->anchorMax = {0, 1};
    c->pivot = {0.5f, 0.5f};
    c->sizeDelta = cellSize;
    // The pivot is the cell's middle, hence the half cell; y runs negative downwards from the top
    // anchor.
    c->anchoredPosition = {left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                           -padding - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f};
  }
}

}  // namespace gs
