/*
 * Checks how a text is split into lines, placed in its box and scaled with its canvas, by reading
 * the draw commands that the UI collects. Each line of text becomes one draw command, so counting
 * commands counts lines. The fixture installs a fixed text measure before any text is added, which
 * lets the expected breaks and positions be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class TextTest : public test::IoTest {
 protected:
  TextTest() {
    Screen::SetSize(1920, 1080);
    // A monospaced measure: every character is half the font size wide.
    io.ui.SetTextMeasurer([](std::string_view s, float px, bool) { return static_cast<float>(s.size()) * px * 0.5f; });
    canvas = ui::CreateCanvas("c");
  }
  GameObject* canvas;
};

TEST_F(TextTest, WrapsAtSpacesAndNewlinesToFitTheBox) {
  // 40 px font: 20 px a character, so a 200 px box holds 10.
  Text* t = ui::AddText(canvas, "t", ui::Place::Centre({}, {200, 400}), "big stomp coming\nrun", 40);
  // "big stomp" is 9 characters, 180 px, and fits; with " coming" it would be 16 characters, 320
  // px, so the line breaks there and the space is dropped. The newline breaks in any case.
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 3u);
  EXPECT_EQ(l.commands[0].text, "big stomp");
  EXPECT_EQ(l.commands[1].text, "coming");
  EXPECT_EQ(l.commands[2].text, "run");
  t->wrap = false;
  // Without wrapping only the newline splits the text.
  EXPECT_EQ(io.ui.CollectDrawList().commands.size(), 2u);
  // 15 characters make 300 px, against a box of 200.
  t->text = "unbreakableword";
  t->wrap = true;
  l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u) << "a word wider than the box stays whole";
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
  // Box from (760, 440) to (1160, 640) in draw space; "abcd" at 40 px is 80 wide.
  struct Case {
    TextAnchor a;
    Vector2 pos;
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {760, 440}},   {TextAnchor::MiddleCenter, {920, 520}},
                        {TextAnchor::LowerRight, {1080, 600}}, {TextAnchor::UpperRight, {1080, 440}},
                        {TextAnchor::MiddleLeft, {760, 520}},  {TextAnchor::LowerCenter, {920, 600}}};
  Text* t = ui::AddText(canvas, "t", ui::Place::Centre({}, {400, 200}), "abcd", 40);
  // Centred, the line starts at 960 - 80 / 2 = 920 and at 540 - 40 / 2 = 520; at the lower right
  // it starts at 1160 - 80 = 1080 and 640 - 40 = 600. A line is as high as its font size.
  for (const Case& c : cases) {
    t->alignment = c.a;
    UiDrawList l = io.ui.CollectDrawList();
    ASSERT_EQ(l.commands.size(), 1u);
    EXPECT_NEAR(l.commands[0].position.x, c.pos.x, 1e-3) << static_cast<int>(c.a);
    EXPECT_NEAR(l.commands[0].position.y, c.pos.y, 1e-3) << static_cast<int>(c.a);
    EXPECT_FLOAT_EQ(l.commands[0].fontSize, 40);
  }
}

TEST_F(TextTest, SizesScaleWithTheCanvasAndPreferredSizeIsInReferenceUnits) {
  // The canvas scale becomes 1280 / 1920 = 2/3, so the 60-unit font is drawn at 40 px. The
  // preferred size leaves the scale out: 5 characters of 30 units are 150 wide.
  Screen::SetSize(1280, 720);
  Text* t = ui::AddText(canvas, "t", ui::Place::Centre({}, {600, 100}), "coins", 60, TextAnchor::MiddleCenter,
                        Color(1, 0.8f, 0, 1));
  t->bold = true;
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u);
  EXPECT_NEAR(l.commands[0].fontSize, 40, 1e-3);
  EXPECT_TRUE(l.commands[0].bold);
  EXPECT_EQ(l.commands[0].color, t->color);
  EXPECT_EQ(t->preferredSize(), (Vector2{150, 60}));
}

TEST(TextEstimate, CountsCharactersNotBytes) {
  // The second string is four bytes that form two UTF-8 characters, so it must be as wide as "ab".
  EXPECT_FLOAT_EQ(EstimateTextWidth("ab", 10, false), EstimateTextWidth("\xC3\xA4\xC3\xB6", 10, false));
  EXPECT_GT(EstimateTextWidth("ab", 10, true), EstimateTextWidth("ab", 10, false));
}

}  // namespace
}  // namespace gs
