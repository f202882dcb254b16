/*
 * Builds widgets with the layout helpers and checks their draw commands, their parts and which
 * object a pointer hits. Each test adds to one canvas at scale 1, so units equal pixels. Draw
 * commands count y down from the top of the screen, while clicks and raycasts count it up from the
 * bottom, and the expected numbers below depend on which of the two is in use.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"
#include "support/UiHelpers.h"

namespace gs {
namespace {

class UiLayoutTest : public test::IoTest {
 protected:
  UiLayoutTest() {
    Screen::SetSize(1920, 1080);
    hud = ui::CreateCanvas("HUD");
  }
  GameObject* hud;
};

TEST_F(UiLayoutTest, ABarShowsItsFillOverItsBackground) {
  Image* fill = ui::AddBar(hud, "TimeBar", ui::Place::Top({0, -80}, {900, 40}), Color::green(), Color::black());
  fill->setFillAmount(0.4f);
  UiDrawList l = io.ui.CollectDrawList();
  // The order is the drawing order: background first, then the fill over it. The fill covers 40%
  // of the bar's 36000 square pixels, 14400.
  ASSERT_EQ(l.commands.size(), 2u);
  EXPECT_NEAR(test::MeshArea(l, l.commands[0]), 900 * 40, 0.5f);
  EXPECT_NEAR(test::MeshArea(l, l.commands[1]), 900 * 40 * 0.4f, 0.5f);
  test::Bounds b = test::MeshBounds(l, l.commands[1]);
  // The bar is centred, so its left edge is at 960 - 450 = 510, and the fill starts from that
  // edge. Its top is 80 below the top of the screen.
  EXPECT_NEAR(b.minX, 960 - 450, 1e-3);
  EXPECT_NEAR(b.minY, 80, 1e-3);
}

TEST_F(UiLayoutTest, AButtonIsAPanelWithABoldCentredLabel) {
  int clicks = 0;
  Button* b = ui::AddButton(hud, "Retry", ui::Place::Bottom({0, 64}, {480, 128}), "RETRY", [&] { ++clicks; });
  Text* label = b->GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(b->targetGraphic(), b->GetComponent<Image>());
  UiDrawList l = io.ui.CollectDrawList();
  const UiDrawCommand* t = l.FindText("RETRY");
  ASSERT_NE(t, nullptr);
  // In draw space the button's top edge is at 1080 - 64 - 128 = 888, and the label has to start
  // below that.
  EXPECT_GT(t->position.y, 1080 - 64 - 128) << "inside the button, which sits 64 up from the bottom";
  // Counted from the bottom, 64 to the button's lower edge plus half its height of 128 is its
  // centre.
  ClickAt({960, 64 + 64});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiLayoutTest, OnlyTheInteractivePartsOfCompoundWidgetsTakeThePointer) {
  OnScreenJoystick* j = ui::AddJoystick(hud, "Stick", ui::Place::BottomLeft({100, 100}, {300, 300}));
  Vector2 centre = j->GetComponent<RectTransform>()->screenCenter();
  EXPECT_EQ(io.ui.Raycast(centre), j->gameObject()) << "the thumb does not hide the base";
  Image* fill = ui::AddBar(hud, "Bar", ui::Place::Centre({}, {400, 40}), Color::green(), Color::black());
  // The fill is a child of the background, and the hit goes to the background even where the fill
  // covers it.
  EXPECT_EQ(io.ui.Raycast({960, 540}), fill->transform().parent()->gameObject());
}

TEST_F(UiLayoutTest, CollectingIntoTheSameListReplacesLastFramesCommands) {
  Text* t = ui::AddText(hud, "t", ui::Place::Centre({0, 0}, {200, 80}), "hello", 40);
  UiDrawList list;
  io.ui.CollectDrawList(list);
  const size_t once = list.commands.size();
  ASSERT_GT(once, 0u);
  // The new text is also a single short word, so the number of commands should not change.
  t->text = "moved";
  io.ui.CollectDrawList(list);
  EXPECT_EQ(list.commands.size(), once) << "a reused list must not keep the previous frame's primitives";
}

}  // namespace
}  // namespace gs
