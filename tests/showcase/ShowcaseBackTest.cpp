/*
 * Walks the ways out of the showcase scenes by Escape and by on-screen buttons, checking the
 * active scene's build index after each. A scene change is given ten frames to finish before the
 * index is read.
 */
#include "showcase/ShowcaseAudio.h"
#include "showcase/ShowcaseBack.h"

#include "showcase/ShowcaseFixture.h"

namespace gs {
namespace {

class ShowcaseExits : public test::ShowcaseTest {
 protected:
  ShowcaseExits() {
    app.scenes().Register(SceneIndex::Menu, "menu", [](SceneBuilder& b) { b.Step([] { GameObject::Create("Menu"); }); });
  }
  int Scene() const { return SceneManager::GetActiveScene().buildIndex; }
};

TEST_F(ShowcaseExits, EscapeLeavesTheDemoForTheWorkshopAndTheWorkshopForTheMenu) {
  Open(SceneIndex::RobotDemo);
  frame();
  inject.TapKey(Key::Escape);
  frame(10);
  EXPECT_EQ(Scene(), SceneIndex::Robot);
  inject.TapKey(Key::Escape);
  frame(10);
  EXPECT_EQ(Scene(), SceneIndex::Menu);
}

TEST_F(ShowcaseExits, TheWorkshopsButtonsLeadToTheMenuAndTheDemoAndBack) {
  Open(SceneIndex::Robot);
  frame();
  // The counter is static and may already be above zero from earlier tests, so only its growth is
  // checked.
  const int before = ShowcaseAudio::played;
  Press("Fight");
  frame(10);
  EXPECT_EQ(Scene(), SceneIndex::RobotDemo);
  EXPECT_GT(ShowcaseAudio::played, before) << "the button sounds";
  Press("Dress Up");
  frame(10);
  EXPECT_EQ(Scene(), SceneIndex::Robot);
  Press("Menu");
  frame(10);
  EXPECT_EQ(Scene(), SceneIndex::Menu);
}

TEST_F(ShowcaseExits, QuitEndsTheApplication) {
  Open(SceneIndex::Robot);
  frame();
  EXPECT_FALSE(app.quitRequested());
  Press("Quit");
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace gs
