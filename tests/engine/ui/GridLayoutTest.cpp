/*
 * Checks that a grid layout places and sizes its active children row by row, centres the block,
 * and works out a column count when none is set. Positions are read after a frame, which gives the
 * layout its chance to run.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class GridLayoutTest : public test::IoTest {};

TEST_F(GridLayoutTest, ChildrenFillRowsFromTheTopLeftSkippingHiddenOnes) {
  Screen::SetSize(1920, 1080);
  GameObject* canvas = ui::CreateCanvas("Roster");
  // 3 columns of 200 with 20 between: a 640-wide block centred in 1000.
  GameObject* grid = ui::AddGrid(canvas, "Grid", ui::Place::TopLeft({0, 0}, {1000, 800}), {200, 100}, {20, 20}, 3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i)
    cells.push_back(ui::AddNode(grid, "cell", ui::Place::Centre({}, {10, 10}))->GetComponent<RectTransform>());
  cells[1]->gameObject()->SetActive(false);
  frame();
  auto topLeft = [](RectTransform* rt) {
    Vector2 c[4];
    rt->GetScreenCorners(c);
    return Vector2{c[1].x, 1080 - c[1].y};  // from the screen's top-left
  };
  // The left margin is (1000 - 640) / 2 = 180. Columns then follow every 220 units and rows every
  // 120.
  EXPECT_EQ(topLeft(cells[0]), (Vector2{180, 0}));
  EXPECT_EQ(topLeft(cells[2]), (Vector2{400, 0})) << "the hidden cell takes no place";
  EXPECT_EQ(topLeft(cells[3]), (Vector2{620, 0}));
  EXPECT_EQ(topLeft(cells[4]), (Vector2{180, 120}));
  EXPECT_EQ(cells[5]->size(), (Vector2{200, 100}));
  grid->GetComponent<GridLayout>()->columns = 0;
  frame();
  // Four columns need 4 * 200 + 3 * 20 = 860 units; a fifth would need 1080.
  EXPECT_EQ(grid->GetComponent<GridLayout>()->ColumnCount(), 4) << "as many as fit 1000";
}

}  // namespace
}  // namespace gs
