/*
 * Checks how views registered with AdViewArea shrink the space that a canvas lays out in. The
 * views are panels on one canvas, while another with avoidAdViews set takes the largest rectangle
 * they leave free and scales its layout to it. Rectangles are x, y, width and height, with y
 * counted up from the bottom of the screen.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/AdViewArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using ui::Place;

// Ad views in a canvas of their own, as the ad network places them, and a fitted canvas
// that lays out in what they leave.
class AdViewAreaTest : public test::IoTest {
 protected:
  AdViewAreaTest() {
    Screen::SetSize(1920, 1080);
    ads = ui::CreateCanvas("Ads", 900);
    game = ui::CreateCanvas("Game");
    auto* c = game->GetComponent<Canvas>();
    c->scaleMode = Canvas::ScaleMode::Expand;
    c->avoidAdViews = true;
  }
  GameObject* View(const Place& p) {
    GameObject* v = ui::AddPanel(ads, "View", p, Color::black())->gameObject();
    AdViewArea::Add(v);
    return v;
  }
  GameObject* ads = nullptr;
  GameObject* game = nullptr;
};

TEST_F(AdViewAreaTest, EachViewLeavesTheLargestRectangleBesideIt) {
  struct Case {
    const char* label;
    Place view;
    UiRect free;
  };
  // A top strip of 90 leaves y from 0 to 990, and a bottom strip moves the start up to 90. For the
  // corner, 1470 × 1080 is 1,587,600 pixels against 1,353,600 for the band above.
  const Case cases[] = {
      {"top strip", Place::Top({0, 0}, {1920, 90}), {0, 0, 1920, 990}},
      {"bottom strip", Place::Bottom({0, 0}, {1920, 90}), {0, 90, 1920, 990}},
      // 450 × 375 in the bottom-left corner: the column to its right (1470 × 1080) is larger
      // than the band above it (1920 × 705).
      {"corner rectangle", Place::BottomLeft({0, 0}, {450, 375}), {450, 0, 1470, 1080}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    GameObject* v = View(k.view);
    EXPECT_EQ(AdViewArea::Free(1920, 1080), k.free);
    EXPECT_EQ(game->GetComponent<Canvas>()->screenArea(), k.free);
    // The view must go at once, because the next line already expects the whole screen and the
    // next case its own view alone.
    DestroyImmediate(v);
    EXPECT_EQ(AdViewArea::Free(1920, 1080), (UiRect{0, 0, 1920, 1080})) << "a view gone covers nothing";
  }
}

TEST_F(AdViewAreaTest, AFittedCanvasLaysOutBelowTheBannerAndOnlyWhileItShows) {
  GameObject* banner = View(Place::Top({0, 0}, {1920, 90}));
  Button* back = ui::AddButton(game, "Back", Place::TopLeft({80, -40}, {240, 120}), "BACK", {});
  Vector2 c[4];
  back->GetComponent<RectTransform>()->GetScreenCorners(c);
  EXPECT_LE(c[1].y, 990.5f) << "the button's top edge is below the banner";
  // The free width is still 1920, so the 90 pixels of lost height alone bring the scale below 1.
  EXPECT_LT(game->GetComponent<Canvas>()->scaleFactor(), 1.0f) << "the layout shrank to the free height";
  banner->SetActive(false);
  // No layout call comes in between, so asking for the corners has to pick up the change by
  // itself.
  back->GetComponent<RectTransform>()->GetScreenCorners(c);
  // The offset of -40 from the top of a 1080 screen puts the edge at 1040.
  EXPECT_NEAR(c[1].y, 1040, 0.5f) << "a hidden banner leaves the whole screen";
  EXPECT_FLOAT_EQ(game->GetComponent<Canvas>()->scaleFactor(), 1.0f);
  GameObject* other = ui::CreateCanvas("Unfitted");
  EXPECT_EQ(other->GetComponent<Canvas>()->screenArea(), (UiRect{0, 0, 1920, 1080})) << "only canvases that ask";
}

}  // namespace
}  // namespace gs
