/*
 * Counts, over forty seconds of an autoplayed arena match, how often a visible pointer's screen
 * box touches a protected control or another pointer, and expects neither to happen. The size is
 * set first, then the scene is started; sampled frames add to three tallies that are judged once
 * at the end, so a failure reports how often it went wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/hub/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WaypointMarker.h"
#include "opponents/EnemyPointer.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

struct Box {
  Vector2 lo, hi;
  // Boxes must overlap by more than one unit on both axes to count: with one ending at x = 100,
  // another starting at 99 only touches it, while one starting at 98 overlaps.
  bool Overlaps(const Box& o) const { return lo.x < o.hi.x - 1 && o.lo.x < hi.x - 1 && lo.y < o.hi.y - 1 && o.lo.y < hi.y - 1; }
};

bool ScreenBox(const RectTransform& rt, Box& out) {
  return rt.gameObject()->activeInHierarchy() && rt.GetScreenBounds(out.lo, out.hi);
}

class PointerRim : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // The screen size outlives the test, so it is put back even when an assertion ends the test
  // early.
  ~PointerRim() override { Screen::SetSize(1280, 720); }
};

// An arena match, whose rivals each have a pointer, at three screen sizes: no shown pointer
// ever sits on the pause button, the coins, the minimap or the ability buttons, and no two
// shown pointers overlap.
TEST_P(PointerRim, PointersKeepOutOfTheControlsAndOffEachOther) {
  Screen::SetSize(GetParam().first, GetParam().second);
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--mode", "arena", "--autoplay"});
  const EnemyPointer* registry = EnemyPointer::_instance;
  ASSERT_NE(registry, nullptr);
  // With an empty list the control count would be zero whatever the pointers did.
  ASSERT_EQ(registry->keepClear.size(), 5u);
  int shown = 0, onControls = 0, stacked = 0;
  for (int f = 0; f < 60 * 40; ++f) {
    app.frames(1);
    // Skips the first 8 s, then samples every tenth frame: 480 to 2390, 192 samples.
    if (f < 60 * 8 || f % 10 != 0) continue;
    std::vector<Box> placed;
    for (const WaypointMarker* m : WaypointMarker::enabledMarkers()) {
      if (!m->placed() || m->alpha() <= 0.01f) continue;
      Box icon;
      if (!m->icon || !ScreenBox(*m->icon->GetComponent<RectTransform>(), icon)) continue;
      ++shown;
      for (const Handle<RectTransform>& h : registry->keepClear) {
        Box b;
        if (h && ScreenBox(*h, b) && icon.Overlaps(b)) ++onControls;
      }
      Box label = icon;
      // An inactive text leaves the label equal to the icon's box, so the union below is then the
      // icon alone.
      if (m->distanceText) ScreenBox(*m->distanceText->GetComponent<RectTransform>(), label);
      const Box whole{{std::min(icon.lo.x, label.lo.x), std::min(icon.lo.y, label.lo.y)},
                      {std::max(icon.hi.x, label.hi.x), std::max(icon.hi.y, label.hi.y)}};
      // Compares with earlier boxes only, so a pair counts once per sample.
      for (const Box& other : placed) stacked += whole.Overlaps(other) ? 1 : 0;
      placed.push_back(whole);
    }
  }
  EXPECT_GT(shown, 100) << "pointers were shown";
  EXPECT_EQ(onControls, 0) << "pointer placements on a control";
  EXPECT_EQ(stacked, 0) << "pointers overlapping one another";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PointerRim,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1280, 720),
                                           std::make_pair(2560, 1080)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

}  // namespace
}  // namespace gs
