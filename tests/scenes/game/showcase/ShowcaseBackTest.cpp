/*
 * Leaves the two showcase scenes, workshop and demo, by Escape key and by on-screen button, then
 * checks which scene is active, which render settings are in force and whether the app was asked
 * to quit. Each test opens a scene and runs one frame so its components start before any input
 * arrives. Scene changes are read ten frames after the input, not straight away.
 */
#include "showcase/ShowcaseAudio.h"
#include "showcase/ShowcaseBack.h"

#include "engine/render/RenderSettings.h"
#include "scenes/game/showcase/ShowcaseFixture.h"
#include "showcase/menubody.h"

namespace gs {
namespace {

class ShowcaseExits : public test::ShowcaseTest {
 protected:
  ShowcaseExits() {
    // The Menu index gets a scene of one empty object, enough for the active build index to prove
    // that an exit was taken.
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

TEST_F(ShowcaseExits, EachSceneKeepsItsLookToItselfAndPutsTheOneBeforeItBack) {
  // Taken before any showcase scene opens; the checks after the return to the menu compare against
  // this same sky.
  const auto sky = RenderSettings::current().sky;
  ASSERT_TRUE(RenderSettings::current().fog);
  Open(SceneIndex::Robot);
  frame();
  EXPECT_FALSE(RenderSettings::current().fog) << "the workshop has no fog";
  EXPECT_EQ(RenderSettings::current().sky->name, "workshop");
  // The neon look blackens the ambient colour of the current sky. Leaving the workshop in that
  // state lets the last check show that the change did not land on the sky that was there before.
  GameObject::FindObjectOfType<menubody>()->neonrobot();
  Press("Fight");
  frame(10);
  ASSERT_EQ(Scene(), SceneIndex::RobotDemo);
  EXPECT_TRUE(RenderSettings::current().fog);
  EXPECT_EQ(RenderSettings::current().fogEnd, 140.0f);
  Press("Menu");
  frame(10);
  ASSERT_EQ(Scene(), SceneIndex::Menu);
  EXPECT_EQ(RenderSettings::current().sky, sky);
  EXPECT_EQ(RenderSettings::current().fogEnd, RenderSettings{}.fogEnd);
  EXPECT_NE(sky->ambientSky, Color(0, 0, 0, 1)) << "the neon look stayed in the workshop";
}

TEST_F(ShowcaseExits, QuitEndsTheApplication) {
  Open(SceneIndex::Robot);
  frame();
  EXPECT_FALSE(app.quitRequested());
  Press("Quit");
  // The press alone must set the flag; no extra frames are run as they are for scene changes.
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace gs
