/*
 * Opens the menu's screens under a real banner and checks that nothing readable or pressable
 * overlaps it. SetUp launches the menu, clears any full-screen advertisement and stores the
 * banner's rectangle, which ExpectClear then compares with the buttons and texts of one panel. The
 * routes supply the presses that lead to each panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/ads/LocalAdNetwork.h"
#include "engine/hub/Screen.h"
#include "engine/ui/AdViewArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RewardAdPanels.h"
#include "support/MenuFixture.h"
#include "support/ScreenBox.h"

namespace gs {
namespace {

// Overlap in screen pixels with half a pixel of slack, so touching or rounded edges do not count.
// With the banner's lower edge at 1000, a box reaching 1000.4 is clear and one reaching 1001 is
// not.
bool Meets(const test::Box& b, const UiRect& ad) {
  return b.x0 < ad.xMax() - 0.5f && ad.xMin() < b.x1 - 0.5f && b.y0 < ad.yMax() - 0.5f && ad.yMin() < b.y1 - 0.5f;
}

// The menu with its top banner up, as a player with a connection sees it: every screen lays
// out below the banner, so no button, title or notice hides under it.
class BannerLayoutScenario : public test::MenuFixture {
 protected:
  void SetUp() override {
    Launch({"--scene", "menu", "--ads", "fill", "--consent", "no"}, GS_CONTENT_DIR);
    app.seconds(1.3);
    if (LocalAdNetwork* net = LocalAdNetwork::current(); net && net->fullScreenShowing()) net->PressClose();
    app.frames(2);
    AdViewArea::Views(ads);
    // Fatal, because the later checks read the first entry; a failure here keeps the test body
    // from running.
    ASSERT_EQ(ads.size(), 1u) << "the menu's banner is on screen";
    EXPECT_NEAR(ads[0].width, static_cast<float>(Screen::width()), 0.5f) << "a strip across the whole width";
    EXPECT_NEAR(ads[0].yMax(), static_cast<float>(Screen::height()), 0.5f) << "along the top";
  }
  // Nothing pressable and no word of `panel` lies under the banner.
  void ExpectClear(const char* panel) {
    GameObject* p = GameObject::Find(panel);
    ASSERT_TRUE(p && p->activeInHierarchy()) << panel;
    int checked = 0;
    for (Button* b : p->GetComponentsInChildren<Button>()) {
      const test::Box box = test::ScreenBox(b->gameObject());
      EXPECT_FALSE(Meets(box, ads[0])) << panel << ": button " << box.name << " is under the banner";
      ++checked;
    }
    for (Text* t : p->GetComponentsInChildren<Text>()) {
      // An empty text draws nothing, so its box may lie anywhere.
      if (t->text.empty()) continue;
      const test::Box box = test::ScreenBox(t->gameObject());
      EXPECT_FALSE(Meets(box, ads[0])) << panel << ": '" << t->text << "' is under the banner";
      ++checked;
    }
    // Guards against passing on a panel in which nothing was found to check.
    EXPECT_GT(checked, 0) << panel;
  }
  std::vector<UiRect> ads;
};


class BannerLayoutRoute : public BannerLayoutScenario, public ::testing::WithParamInterface<test::MenuRoute> {};

TEST_P(BannerLayoutRoute, TheScreenKeepsItsButtonsAndTitlesBelowTheBanner) {
  for (const char* p : GetParam().presses) {
    Press(p);
    app.frames(3);
    // An advertisement brought up by the press would cover the next button, so it is closed before
    // the route goes on.
    if (LocalAdNetwork* net = LocalAdNetwork::current(); net && net->fullScreenShowing()) {
      net->PressClose();
      app.frames(3);
    }
  }
  ExpectClear(GetParam().panel);
}

// The panel's name becomes the test's name, so it must be unique among the routes and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menu, BannerLayoutRoute, ::testing::ValuesIn(test::MenuRoutes()),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST_F(BannerLayoutScenario, TheRewardNoticeShowsInTheFreeArea) {
  // Raised directly, without an advertisement, since only the notice's place on screen matters
  // here.
  RewardAdPanels::instance->RewardSuccess();
  app.frames(1);
  ExpectClear("reward");
}

}  // namespace
}  // namespace gs
