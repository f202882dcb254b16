/*
 * Drives one slider through its setters and through injected pointer input, then checks the value
 * it holds, the changes it reports and the rects it moves. The fixture builds a new canvas and
 * slider for each test and subscribes before the test body runs, so seen holds the reports in
 * order from the first change on. Pointer input takes effect only when a frame runs, while
 * SetValue acts at once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class SliderTest : public test::IoTest {
 protected:
  SliderTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Settings");
    // 1000 wide, from x = 460 to 1460 on screen.
    slider = ui::AddSlider(canvas, "Volume", ui::Place::Centre({}, {1000, 60}), Color::green(), Color::gray());
    slider->onValueChanged.Subscribe([this](float v) { seen.push_back(v); });
  }
  GameObject* canvas;
  Slider* slider;
  std::vector<float> seen;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReported) {
  slider->SetRange(0, 10);
  const std::pair<float, float> cases[] = {
      {3.5f, 3.5f}, {-2, 0}, {12, 10}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  // The order matters: each result differs from the one before it (3.5, 0, 10, 0), so each call
  // adds one entry to seen. NaN ends at the minimum.
  for (auto [in, out] : cases) {
    slider->SetValue(in);
    EXPECT_EQ(slider->value(), out) << in;
  }
  slider->wholeNumbers = true;
  slider->SetValue(6.6f);
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(seen, (std::vector<float>{3.5f, 0, 10, 0, 7}));
  slider->SetValue(7);
  EXPECT_EQ(seen.size(), 5u) << "no report without a change";
  // Bounds given in reverse are swapped to 5 and 20. The value 7 lies inside them and so stays.
  slider->SetRange(20, 5);
  EXPECT_EQ(slider->minValue(), 5);
  EXPECT_EQ(slider->maxValue(), 20);
  EXPECT_EQ(slider->value(), 7);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
  Vector2 c[4];
  ASSERT_TRUE(slider->fillRect->GetScreenCorners(c));
  // A quarter of the 1000-wide slider is 250; corners 0 and 2 are diagonal, so their x difference
  // is the width.
  EXPECT_NEAR(c[2].x - c[0].x, 250, 1e-3);
  slider->direction = Slider::Direction::RightToLeft;
  slider->SetValue(0.75f);
  // From right to left the fill is anchored at the right end, so 0.75 spans 1 - 0.75 = 0.25 to 1.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
  // The value is the distance from the left end over the width: 300 / 1000 = 0.3.
  inject.PointerDown({460 + 300, 540});
  frame();
  EXPECT_NEAR(slider->value(), 0.3f, 1e-4);
  inject.PointerMove({460 + 900, 560});
  frame();
  EXPECT_NEAR(slider->value(), 0.9f, 1e-4);
  inject.PointerMove({2000, 540});
  frame();
  EXPECT_EQ(slider->value(), 1.0f) << "dragging past the end holds at the end";
  inject.PointerUp({2000, 540});
  frame();
  slider->interactable = false;
  // On a slider that took input this click would give 0.1.
  ClickAt({460 + 100, 540});
  EXPECT_EQ(slider->value(), 1.0f);
}

}  // namespace
}  // namespace gs
