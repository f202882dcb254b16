#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/hub/Screen.h"
#include "support/MenuFixture.h"
#include "support/TidyLayout.h"

namespace gs {
namespace {

struct ScreenSize {
  const char* label;
  int w, h;
};

// Each menu screen, opened the way a player opens it, on windows of several shapes: its
// words and buttons stay on screen and clear of each other (a label may sit on its own
// button, not on another's, and no two labels' letters touch).

class MenuLayoutScenario : public test::MenuFixture,
                           public ::testing::WithParamInterface<std::tuple<ScreenSize, test::MenuRoute>> {
 protected:
  void SetUp() override {
    Screen::SetSize(screen().w, screen().h);
    Launch({"--scene", "menu"}, GS_CONTENT_DIR);
    fonts = std::make_unique<test::RealFontMeasure>();
    app.seconds(1.1);
  }
  void TearDown() override {
    fonts.reset();
    // Later tests in the same process would otherwise inherit this case's window.
    Screen::SetSize(1280, 720);
  }
  static const ScreenSize& screen() { return std::get<0>(GetParam()); }

  void ExpectTidy(const char* panelName) {
    GameObject* panel = GameObject::Find(panelName);
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << panelName << " is not up";
    // Gives the layout two frames to settle before it is measured.
    app.frames(2);
    // Adds one failure per finding without stopping, so a single run lists them together.
    for (const std::string& f :
         test::UntidyParts(panel, static_cast<float>(screen().w), static_cast<float>(screen().h)))
      ADD_FAILURE() << panelName << ": " << f;
  }
  std::unique_ptr<test::RealFontMeasure> fonts;
};

TEST_P(MenuLayoutScenario, TheScreenKeepsItsWordsAndButtonsApart) {
  const test::MenuRoute& r = std::get<1>(GetParam());
  for (const char* p : r.presses) {
    Press(p);
    app.frames(3);
  }
  ExpectTidy(r.panel);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayoutScenario,
                         ::testing::Combine(::testing::Values(ScreenSize{"FourByThree", 800, 600},
                                                              ScreenSize{"HD", 1280, 720},
                                                              ScreenSize{"UltraWide", 2560, 1080}, ScreenSize{"Tall", 720, 1280}),
                                            ::testing::ValuesIn(test::MenuRoutes())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).panel;
                         });

}  // namespace
}  // namespace gs
