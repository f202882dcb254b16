/*
 * Drives the menus through simulated button presses, keys and frames and checks what the player
 * would see: the splash, the level select, the arena roster, the back key and the way to the robot
 * workshop. A test launches the game, presses named objects, waits for scenes to change, then
 * reads the panels, the saved Prefs and the GameManager of the loaded scene. Progress passes
 * between scenes through Prefs keys such as lvlunlock0, Xp and ModeToPlay, so a value must be set
 * before the menu that reads it is launched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arena/xpAnimal.h"
#include "engine/hub/Report.h"
#include "engine/diag/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "progression/ExperienceManager.h"
#include "progression/LevelSelManager.h"
#include "progression/MenuManager.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

class MenuScenario : public test::MenuFixture {
 protected:
  // Any fixed value would do, but the first test needs a run that the autoplay wins within its 60
  // s, so a new seed has to be tried against that limit.
  static constexpr uint64_t kPlaySeed = 12345;
  // Gives an empty string while no Percent object exists; callers must test for that before
  // std::stoi, which throws on empty text.
  std::string PercentShown() {
    GameObject* p = GameObject::Find("Percent");
    return p ? p->GetComponent<Text>()->text : "";
  }
  void OpenLevelSelect() {
    Press("PlayButton");
    Press("CareerButton");
    Press("VantorCareer");
    ASSERT_TRUE(Shown("VantorLevelSelPanel"));
  }
  // The number is the one shown to the player, counted from 1. A missing cell also gives false,
  // while an existing cell must have a Lock child.
  bool LevelLocked(int n) {
    GameObject* cell = GameObject::Find("Level " + std::to_string(n));
    GameObject* lock = cell ? cell->transform().Find("Lock")->gameObject() : nullptr;
    return lock && lock->activeSelf();
  }
};

TEST_F(MenuScenario, AFreshInstallPlaysLevelOneFromTheSplashAndComesBackToLevelTwo) {
  Launch({"--autoplay"});
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Splash) << "the game starts at the splash";
  EXPECT_EQ(Report::Build()["panel"], "splash");
  app.seconds(4.9);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Splash) << "the splash waits 5 s";
  // The bar climbs while the menu builds; its last value is drawn in the frame the menu
  // replaces the splash, so the test sees the values before it.
  std::vector<int> seen;
  // The limit compares the running frame count, so the frames spent in the 4.9 s above count
  // towards the 480 as well. It keeps a splash that never ends from hanging the test.
  while (SceneManager::GetActiveScene().buildIndex == SceneIndex::Splash && Time::frameCount() < 60 * 8) {
    const std::string p = PercentShown();
    // Repeats are dropped, so readings of 0, 0, 20, 20, 40 are kept as 0, 20, 40 and the size
    // checked below counts changes of the bar, not frames.
    if (!p.empty() && (seen.empty() || std::stoi(p) != seen.back())) seen.push_back(std::stoi(p));
    frame();
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.back(), 80);
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Menu);
  app.seconds(1.1);
  EXPECT_EQ(Report::Build()["panel"], "main");
  EXPECT_EQ(Report::Build()["rank"], "Unranked");

  OpenLevelSelect();
  EXPECT_EQ(Report::Build()["panel"], "levelSelect");
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), 1) << "the first visit creates the progress";
  EXPECT_EQ(LevelSelManager::levelNumber, 1);
  EXPECT_FALSE(LevelLocked(1));
  EXPECT_TRUE(LevelLocked(2));
  Press("PlayLevel");
  EXPECT_TRUE(Shown("LoadingScreen"));
  EXPECT_EQ(Report::Build()["panel"], "loading");
  // The default of -1 tells a key that was never written from the career's mode, which is 0.
  EXPECT_EQ(Prefs::GetInt("ModeToPlay", -1), 0);
  ASSERT_TRUE(WaitForScene(SceneIndex::Play));
  // The autoplay's run depends on every draw before it (the menu draws the idles of the
  // creatures it shows); a fixed sequence from here keeps the level's run the same.
  Random::InitState(kPlaySeed);
  frame();
  GameManager* gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->GameStart);
  EXPECT_EQ(GameObject::Find("Level 0-1"), gm->VantorLevels[0].get()) << "level 1 is the one playing";

  bool won = false;
  // Looks once per simulated second, for at most 60 s, and stops at the first look that finds the
  // result panel open.
  for (int s = 0; s < 60 && !won; ++s) {
    app.seconds(1);
    won = GameUiManager::Instance->LevelCompletePanel->activeSelf();
  }
  ASSERT_TRUE(won) << "cars destroyed: " << GameManager::CarsDestroyed;
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), 2);
  // Read before going Home, because the menu takes 100 points off Xp when it grants a level.
  const int xpAfterWin = Prefs::GetInt("Xp");
  EXPECT_GE(xpAfterWin, 50);
  // After level 1 the promotion of another game comes up over the result; close it.
  if (Shown("PromoPanel")) Press("Close");
  Press("Home");
  ASSERT_TRUE(WaitForScene(SceneIndex::Menu));
  app.seconds(1.1);

  // The level-up happens as the menu comes back.
  const int level = Prefs::GetInt("XpLevel", 1);
  // With 130 points after the win the level becomes 2 and 30 points remain; with 70 the level
  // stays 1 and the 70 are kept.
  EXPECT_EQ(level, xpAfterWin >= 100 ? 2 : 1);
  EXPECT_EQ(Prefs::GetInt("Xp"), xpAfterWin >= 100 ? xpAfterWin - 100 : xpAfterWin);
  EXPECT_EQ(GameObject::Find("Rank")->GetComponent<Text>()->text, ExperienceManager::RankName(level));
  EXPECT_EQ(Report::Build()["xpLevel"], level);
  // The same presses as on the first visit, but lvlunlock0 is now 2, so the selection moves on to
  // the new level.
  OpenLevelSelect();
  EXPECT_EQ(LevelSelManager::levelNumber, 2) << "the level just opened is selected";
  EXPECT_FALSE(LevelLocked(2));
  EXPECT_TRUE(Shown("PlayLevel"));
}

// Both careers read lvlunlock0: progress stored under that key selects level 2 here too, and the
// level object comes from the same VantorLevels list, where level 2 has index 1. What differs is
// the light that is switched on.
TEST_F(MenuScenario, TheNightCareerPlaysTheSameLevelInTheNightCity) {
  Prefs::SetInt("lvlunlock0", 2);
  LaunchMenu();
  Press("PlayButton");
  Press("CareerButton");
  Press("ZorboPlunkCareer");
  EXPECT_EQ(LevelSelManager::levelNumber, 2);
  Press("PlayLevel");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play));
  frame();
  GameManager* gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->NightDirectLight->activeSelf());
  EXPECT_FALSE(gm->DirectionLightDay->activeSelf());
  EXPECT_TRUE(gm->VantorLevels[1]->activeSelf()) << "level 2 of the one career list";
}

TEST_F(MenuScenario, TheArenaButtonLeadsIntoAMatchWithTheChosenCreature) {
  LaunchMenu();
  Press("ArenaButton");
  EXPECT_TRUE(Shown("PlayerSelectionPanel"));
  EXPECT_TRUE(Shown("PlayFreeMode")) << "the creature on show is unlocked: it can play at once";
  // One step moves the roster from index 0 to index 1, which is the index the player's creature is
  // compared with after the match has loaded.
  Press("NextCreature");
  EXPECT_FALSE(Shown("PlayFreeMode")) << "a locked one cannot";
  Press("BuyCreature");
  EXPECT_TRUE(Shown("PlayFreeMode")) << "bought, it can";
  // Buying unlocks the creature on show; it is then selected before the match is started, so that
  // the choice reaches the Play scene.
  Press("SelectCreature");
  Press("PlayFreeMode");
  EXPECT_TRUE(Shown("LoadingScreen"));
  EXPECT_EQ(Prefs::GetInt("ModeToPlay", -1), 1);
  float fill = 0;
  while (SceneManager::GetActiveScene().buildIndex == SceneIndex::Menu && Time::frameCount() < 60 * 30) {
    // The menu's instance is tested in each turn before the bar is read. Equal readings pass,
    // since the bar may rest between steps but must not fall.
    if (MenuManager::Instance) {
      EXPECT_GE(MenuManager::Instance->LoadingBarFillingImage->fillAmount(), fill) << "the bar only climbs";
      fill = MenuManager::Instance->LoadingBarFillingImage->fillAmount();
    }
    frame();
  }
  // The bar is read before the frame is run, so a value set in the frame that changes the scene is
  // not seen; hence 0.8 and not 1.
  EXPECT_GT(fill, 0.8f) << "the arena's loading bar fills";
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Play);
  app.seconds(1.5);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  EXPECT_EQ(gm->CurrentPlayer.get(), gm->_vantorPlayer[1].get()) << "the creature chosen in the roster";
  EXPECT_TRUE(gm->_canmove);
  EXPECT_TRUE(app.log().contains("FreeModeStarted"));
}

TEST_F(MenuScenario, TheBackKeyStepsBackAndAsksBeforeQuitting) {
  LaunchMenu();
  inject.TapKey(Key::Escape);
  frame(2);
  EXPECT_TRUE(Shown("QuitPanel"));
  EXPECT_EQ(Report::Build()["panel"], "quit");
  inject.TapKey(Key::Escape);
  frame(2);
  EXPECT_FALSE(Shown("QuitPanel")) << "a second press takes the question back";
  EXPECT_FALSE(app.quitRequested());

  Press("PlayButton");
  Press("CareerButton");
  Press("ZorboPlunkCareer");
  // The pad button goes down and up with a frame after each, so the game meets the press and the
  // release in different frames.
  inject.PadButtonDown(0, PadButton::B);
  frame();
  inject.PadButtonUp(0, PadButton::B);
  frame();
  EXPECT_TRUE(Shown("ModeSelectionPanel")) << "the level select's back button leads to the mode selection";
  EXPECT_FALSE(Shown("VantorLevelSelPanel"));
  inject.TapKey(Key::AppBack);
  frame(2);
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(Shown("ModeSelectionPanel"));

  // Esc that ends typing in the name field stays on the main panel.
  Press("NameField");
  inject.TapKey(Key::Escape);
  frame(2);
  EXPECT_FALSE(Shown("QuitPanel"));
  inject.TapKey(Key::Escape);
  frame(2);
  ASSERT_TRUE(Shown("QuitPanel"));
  // Opening the question did not request a quit, as checked above; the request comes with the
  // answer.
  Press("QuitYes");
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Adds nothing to the menu fixture; the name groups the tests that leave the menu for the
// workshop.
class MenuToShowcase : public test::MenuFixture {};

TEST_F(MenuToShowcase, TheRobotsButtonOpensTheWorkshopAndItsMenuButtonComesBack) {
  LaunchMenu();
  Press("RobotsButton");
  ASSERT_TRUE(WaitForScene(SceneIndex::Robot)) << "the robot workshop";
  frame(2);
  Press("Menu");
  ASSERT_TRUE(WaitForScene(SceneIndex::Menu)) << "and back to the menu";
}

}  // namespace
}  // namespace gs
