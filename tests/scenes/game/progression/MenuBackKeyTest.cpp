#include <gtest/gtest.h>

#include "engine/hub/Report.h"
#include "progression/MenuBackKey.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

class MenuBackKeyTest : public test::MenuFixture {};

// Each screen, opened with its buttons: Esc goes where its BACK button goes.
TEST_F(MenuBackKeyTest, EscLeavesEachScreenTheWayItsBackButtonDoes) {
  struct Case {
    std::vector<const char*> presses;
    const char* shown;  // the report's name of the screen opened
    const char* after;  // and of the one Esc leads to
  };
  const Case cases[] = {
      {{"CreaturesButton"}, "roster", "main"},
      {{"ArenaButton"}, "roster", "main"},
      {{"ShopButton"}, "shop", "main"},
      {{"PlayButton"}, "modeSelect", "main"},
      {{"PlayButton", "CareerButton"}, "careerType", "modeSelect"},
      {{"PlayButton", "CareerButton", "VantorCareer"}, "levelSelect", "modeSelect"},
      {{"PlayButton", "FreeModeButton"}, "roster", "main"},
  };
  LaunchMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    for (const char* p : c.presses) Press(p);
    EXPECT_EQ(MenuBackKey::Instance->VisiblePanel(), c.shown);
    inject.TapKey(Key::Escape);
    frame(2);
    EXPECT_EQ(Report::Build()["panel"], c.after);
    // Back to the main panel for the next case.
    for (int i = 0; i < 4 && MenuBackKey::Instance->VisiblePanel() != "main"; ++i) {
      inject.TapKey(Key::Escape);
      frame(2);
    }
    ASSERT_EQ(MenuBackKey::Instance->VisiblePanel(), "main");
  }
}

TEST_F(MenuBackKeyTest, NothingStepsBackWhileTheLevelLoads) {
  LaunchMenu();
  Press("PlayButton");
  Press("CareerButton");
  Press("VantorCareer");
  Press("PlayLevel");
  inject.TapKey(Key::Escape);
  frame(2);
  EXPECT_EQ(MenuBackKey::Instance->VisiblePanel(), "loading");
  EXPECT_FALSE(Shown("ModeSelectionPanel"));
}

}  // namespace
}  // namespace gs
