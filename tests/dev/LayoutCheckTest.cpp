/*
 * Tests the layout checker, which looks at a canvas and its collected draw list and reports
 * elements that overlap, are clipped, too small, too faint, off the screen or under an ad. The
 * fixture's dialog gives no problems by itself, so whatever a case adds is the source of its
 * reports. Problems() arranges the layouts, collects the draw list and runs the check, in that
 * order, and the cases match the element and message texts. One case builds its own canvas
 * instead, and the last one tests the contrast formula on plain colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/LayoutCheck.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using ui::Place;

// Background of the fixture's card. The contrast cases depend on it: their grey falls between 3:1
// and 4.5:1 against this colour, so a change here can flip their results.
const Color kCard = Color::Hex(0x14213D);

// A small dialog on a 1920×1080 screen (one pixel per reference unit): a card with a title,
// a line and two buttons, all clear of each other and legible. Each case plants one fault.
class LayoutCheckTest : public test::IoTest {
 protected:
  LayoutCheckTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Fixture");
    canvas->GetComponent<Canvas>()->scaleMode = Canvas::ScaleMode::Expand;
    card = ui::AddPanel(canvas, "Card", Place::Centre({}, {1000, 600}), kCard)->gameObject();
    ui::AddText(card, "Title", Place::Top({0, -30}, {900, 100}), "A TITLE", 72, TextAnchor::MiddleCenter,
                Color::Hex(0xFFD23F));
    ui::AddText(card, "Line", Place::Centre({0, 40}, {900, 80}), "A line of body text", 40);
    // The buttons are 360 wide and centred 220 to either side, so they span x -400..-40 and
    // 40..400: an 80-unit gap, and 100 units to the card's edges at ±500.
    ui::AddButton(card, "Yes", Place::Bottom({-220, 40}, {360, 120}), "YES", {}, Color::Hex(0x1B5E20));
    ui::AddButton(card, "No", Place::Bottom({220, 40}, {360, 120}), "NO", {}, Color::Hex(0x8B1E1E));
  }

  // Cases add nodes after the constructor has run, so layouts are arranged again on each call
  // before anything is collected. With no argument, no ad view is assumed.
  std::vector<LayoutProblem> Problems(const std::vector<UiRect>& ads = {}) {
    UiSystem::current()->ArrangeLayouts();
    UiDrawList drawn;
    UiSystem::current()->CollectDrawList(drawn);
    return LayoutCheck::Check(canvas, drawn, ads);
  }
  // Ends each problem with a newline, so that a search can also pin down where a message stops.
  static std::string Joined(const std::vector<LayoutProblem>& ps) {
    std::string s;
    for (const LayoutProblem& p : ps) s += p.element + ": " + p.what + "\n";
    return s;
  }
  // The one problem reported, which must name `element` and say `what`.
  void ExpectOnly(const char* element, const char* what, const std::vector<UiRect>& ads = {}) {
    const auto ps = Problems(ads);
    // ps[0] below needs an element. ASSERT leaves just this helper, not the calling case, which
    // then carries on.
    ASSERT_EQ(ps.size(), 1u) << Joined(ps);
    const std::string line = ps[0].element + ": " + ps[0].what;
    EXPECT_NE(line.find(element), std::string::npos) << line;
    EXPECT_NE(line.find(what), std::string::npos) << line;
  }

  GameObject* canvas = nullptr;
  GameObject* card = nullptr;
};

// The streamed message is evaluated only on failure, so the second Problems() call does not run
// when the case passes.
TEST_F(LayoutCheckTest, ATidyDialogHasNoProblems) { EXPECT_TRUE(Problems().empty()) << Joined(Problems()); }

TEST_F(LayoutCheckTest, PlantedFaultsAreEachReportedByName) {
  struct Case {
    const char* label;
    // A plain function pointer, so the lambdas cannot capture and get the node to build on as
    // their argument.
    void (*plant)(GameObject* card);
    // Fragments of the expected report, so the path in front of the element's name can be left
    // out.
    const char* element;
    const char* what;
  };
  const Case cases[] = {
      {"overlap: a count set on its label",
       [](GameObject* c) { ui::AddText(c, "Count", Place::Centre({0, 40}, {200, 80}), "15", 40); }, "Count '15'",
       "overlaps"},
      {"clipped: a word wider than its box",
       [](GameObject* c) { ui::AddText(c, "Narrow", Place::TopLeft({20, -200}, {60, 60}), "CRYSTALS", 40); },
       "Narrow 'CRYSTALS'", "runs past its box"},
      {"12 px text", [](GameObject* c) { ui::AddText(c, "Fine", Place::TopLeft({20, -140}, {400, 30}), "small print", 12); },
       "Fine 'small print'", "text 12 px, under 18 px"},
      {"low contrast: grey on the dark card",
       [](GameObject* c) {
         ui::AddText(c, "Dim", Place::TopLeft({20, -140}, {400, 50}), "hard to read", 36, TextAnchor::MiddleLeft,
                     Color::Hex(0x3A4A66));
       },
       "Dim 'hard to read'", "contrast"},
      {"a button too small to press",
       [](GameObject* c) { ui::AddButton(c, "Tiny", Place::TopRight({-20, -140}, {40, 40}), "", {}); }, "Tiny",
       "button 40 px, under 60 px"},
      {"off the screen",
       [](GameObject* c) { ui::AddText(c, "Away", Place::Right({700, 0}, {300, 60}), "gone", 40); }, "Away 'gone'",
       "leaves the screen"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // Each fault hangs below a temporary full-size node, which keeps the rounds apart.
    GameObject* planted = ui::AddNode(card, "Planted", Place::Fill());
    k.plant(planted);
    ExpectOnly(k.element, k.what);
    // No frame runs between rounds, so the node has to go at once; if it stayed, the next round
    // would find two problems and ExpectOnly would fail.
    DestroyImmediate(planted);
  }
}

TEST_F(LayoutCheckTest, ALabelOverAnotherButtonIsReportedNotOneOnItsOwn) {
  // Stray spans x 120..320 and y 70..130 from the card's bottom centre, inside the No button's
  // 40..400 by 40..160, so it meets both the button and its label.
  ui::AddText(card, "Stray", Place::Bottom({220, 70}, {200, 60}), "SPEND", 40);
  const std::string all = Joined(Problems());
  EXPECT_NE(all.find("Card/Stray 'SPEND': overlaps Card/No\n"), std::string::npos) << all;
  EXPECT_NE(all.find("Card/No/Label 'NO': overlaps Card/Stray 'SPEND'"), std::string::npos) << "and its label\n" << all;
  // Yes carries a label of its own, so its name turning up here would mean that a button's own
  // label is taken for an overlap.
  EXPECT_EQ(all.find("Yes"), std::string::npos) << all;
}

TEST_F(LayoutCheckTest, TextRunningIntoAPictureIsReportedButNotTextOnItsPlate) {
  GameObject* plate = ui::AddPanel(card, "Plate", Place::TopLeft({20, -140}, {420, 70}), Color::Hex(0x000000))->gameObject();
  (void)plate;
  // The text's box lies wholly inside the plate, x 30..430 in 20..440 and y -145..-205 in
  // -140..-210, measured from the card's top left corner.
  ui::AddText(card, "OnPlate", Place::TopLeft({30, -145}, {400, 60}), "on its plate", 36, TextAnchor::MiddleLeft);
  EXPECT_TRUE(Problems().empty()) << Joined(Problems());
  // From the card's centre, Head covers x 200..400 and y -60..140. That cuts into Line's box
  // (-450..450 by 0..80) but misses the title from 170 up and the buttons from -140 down, so one
  // report is due.
  ui::AddImage(card, "Head", Place::Centre({300, 40}, {200, 200}), Sprite::Named("circle"), Color::Hex(0x2D6A4F));
  const auto ps = Problems();
  ASSERT_EQ(ps.size(), 1u) << Joined(ps);
  EXPECT_NE(ps[0].element.find("Line"), std::string::npos) << Joined(ps);
  EXPECT_NE(ps[0].what.find("Head"), std::string::npos) << Joined(ps);
}

TEST_F(LayoutCheckTest, AnythingUnderAnAdViewIsReported) {
  // A strip across the card's top edge: the card and its title, not the buttons below.
  const std::string all = Joined(Problems({UiRect{0, 1080 - 300, 1920, 90}}));
  // With y counted from the bottom, the strip spans 780..870. The card spans 240..840 and the
  // title 710..810, so both are hit, while the buttons end at 400.
  EXPECT_NE(all.find("Card/Title 'A TITLE': lies under an ad view"), std::string::npos) << all;
  EXPECT_NE(all.find("Card: lies under an ad view"), std::string::npos) << all;
  EXPECT_EQ(all.find("Yes"), std::string::npos) << all;
  // This strip spans 990..1080, 150 clear of the card's top at 840.
  EXPECT_TRUE(Problems({UiRect{0, 1080 - 90, 1920, 90}}).empty()) << "a strip above the card covers nothing";
}

TEST_F(LayoutCheckTest, LargeTitlesNeedOnlyThreeToOne) {
  // #7A7A7A on the dark card: about 3.7:1, enough for the 72-unit title, not for body text.
  const Color grey = Color::Hex(0x7A7A7A);
  ui::AddText(card, "Big", Place::TopLeft({20, -130}, {500, 90}), "BIG", 72, TextAnchor::MiddleLeft, grey);
  EXPECT_TRUE(Problems().empty()) << Joined(Problems());
  ui::AddText(card, "Body", Place::TopRight({-20, -140}, {400, 50}), "body", 24, TextAnchor::MiddleRight, grey);
  // BIG is still on the card, so a single report also shows that the large text in the same grey
  // keeps passing.
  ExpectOnly("Body 'body'", "under 4.5:1");
}

TEST_F(LayoutCheckTest, AnOutlineCarriesTextOverTheWorld) {
  GameObject* hud = ui::CreateCanvas("Hud");
  Text* t = ui::AddText(hud, "Hint", Place::Bottom({0, 100}, {800, 80}), "over the world", 24);
  UiDrawList drawn;
  UiSystem::current()->CollectDrawList(drawn);
  // Hud has no panel behind the text, so contrast is taken against an assumed world colour.
  EXPECT_EQ(LayoutCheck::Check(hud, drawn, {}).size(), 1u) << "white on the grey world is under 4.5:1";
  auto* o = t->gameObject()->AddComponent<Outline>();
  o->effectColor = Color(0.05f, 0.05f, 0.1f, 0.9f);
  // The first list was taken before the outline was added, so it is collected again for the check
  // to see it.
  UiSystem::current()->CollectDrawList(drawn);
  EXPECT_TRUE(LayoutCheck::Check(hud, drawn, {}).empty());
}

TEST(LayoutContrast, MatchesTheKnownRatios) {
  // With 0.05 added to both luminances, white on black gives 1.05 / 0.05 = 21, the top of the
  // scale; equal colours give 1, the bottom.
  EXPECT_NEAR(LayoutCheck::Contrast(Color::white(), Color::black()), 21.0f, 0.01f);
  // Lies just under 4.5, so it tests the formula close to the limit that body text has to reach.
  EXPECT_NEAR(LayoutCheck::Contrast(Color::Hex(0x777777), Color::white()), 4.48f, 0.02f);
  EXPECT_NEAR(LayoutCheck::Contrast(Color::Hex(0x336699), Color::Hex(0x336699)), 1.0f, 0.001f);
}

}  // namespace
}  // namespace gs
