#include <gtest/gtest.h>

#include "adapters/ads/LocalAdNetwork.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

class MenuTest : public test::MenuFixture {
 protected:
  MenuManager& menu() { return *MenuManager::Instance; }
  InputField& nameField() { return *menu()._nameField.get(); }
};

TEST_F(MenuTest, TheMainPanelComesUpAfterASecond) {
  Launch({"--scene", "menu"});
  EXPECT_FALSE(Shown("MainMenuPanel"));
  app.seconds(0.9);
  EXPECT_FALSE(Shown("MainMenuPanel"));
  app.seconds(0.2);
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_EQ(MenuManager::_selectedCareerMode, 0);
}

// The menu asks the ad service for its banner when it starts, for an interstitial at a
// career button and for the second network's at the level select's back button, and closes
// the banner on the way to play. Called directly: the advertisements cover the screen.
TEST_F(MenuTest, TheMenuAsksTheAdServiceWhereItShould) {
  Launch({"--scene", "menu", "--ads", "unpaced"});
  LocalAdNetwork& net = *LocalAdNetwork::current();
  app.seconds(1.5);
  EXPECT_EQ(net.bannersOnScreen(), 1);
  const int inter = net.shown(AdFormat::Interstitial), second = net.shown(AdFormat::SecondInterstitial);
  menu().PlayandNextButton();
  menu().CarrerModeBtn();
  menu().VantorModeSelected();
  EXPECT_EQ(net.shown(AdFormat::Interstitial), inter + 1);
  app.seconds(3.5);  // past the interstitial's countdown
  net.PressClose();
  frame();
  menu().LevelselBackButton();
  EXPECT_EQ(net.shown(AdFormat::SecondInterstitial), second + 1);
  menu().CarrerModeBtn();
  menu().ZorboPlunkModeSelected();
  GameObject::Find("PlayLevel")->GetComponent<Button>()->onClick.Raise();
  app.frames(1);
  EXPECT_EQ(net.bannersOnScreen(), 0) << "closed on the way to the play scene";
}

TEST_F(MenuTest, NameDefaultsToYouAndIsSavedWhenTheEditEnds) {
  LaunchMenu();
  EXPECT_EQ(nameField().text(), "You");
  Press("NameField");
  inject.Type("Rex");
  frame();
  inject.TapKey(Key::Return);
  frame(2);
  EXPECT_EQ(Prefs::GetString("PlayerName", "?"), "YouRex");
  // Saved to disk at once: a store opened on the same file reads it.
  SettingsStore other(app.dataFolder() / "prefs.db");
  EXPECT_EQ(other.GetString("PlayerName", "?"), "YouRex");
}

TEST_F(MenuTest, SavedNamesAreCleanAndShort) {
  LaunchMenu();
  struct Case {
    std::string typed, saved;
  };
  const Case cases[] = {
      {"Rex", "Rex"},
      {"", ""},  // an empty name stays empty; "You" is only the default of a missing key
      {"Re\x01x\n\t\x7f", "Rex"},
      {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnop"},
      {"Zo\xC2\x85rb\xC3\xB6 \xE2\x98\x83", "Zorb\xC3\xB6 \xE2\x98\x83"},  // a C1 control dropped, ö and a snowman kept
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9"},  // 17 two-byte letters: 16 kept, none split
      {"ab\xFF\xC3", "ab"},  // broken bytes dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(MenuManager::CleanName(c.typed), c.saved);
    nameField().SetText(c.typed, false);
    menu().SaveName();
    EXPECT_EQ(Prefs::GetString("PlayerName", "?"), c.saved);
    EXPECT_EQ(nameField().text(), c.saved) << "the field shows what was stored";
  }
}

TEST_F(MenuTest, ASavedNameIsShownWhenTheMenuComesBack) {
  Prefs::SetString("PlayerName", "");
  LaunchMenu();
  EXPECT_EQ(nameField().text(), "") << "an empty stored name is not replaced by the default";
}

TEST_F(MenuTest, BothCareersOpenTheSameLevelListInDayOrNight) {
  LaunchMenu();
  for (auto [button, city] : {std::pair{"VantorCareer", 0}, std::pair{"ZorboPlunkCareer", 1}}) {
    SCOPED_TRACE(button);
    Press("PlayButton");
    EXPECT_TRUE(Shown("ModeSelectionPanel"));
    Press("CareerButton");
    EXPECT_TRUE(Shown("ChooseCareerTypePanel"));
    EXPECT_FALSE(Shown("ModeSelectionPanel"));
    Press(button);
    EXPECT_TRUE(Shown("VantorLevelSelPanel"));
    EXPECT_FALSE(Shown("ChooseCareerTypePanel"));
    EXPECT_EQ(Prefs::GetInt("CityMode", -1), city);
    EXPECT_EQ(MenuManager::_selectedCareerMode, 0);
    Press("Back");
    EXPECT_TRUE(Shown("ModeSelectionPanel"));
    EXPECT_FALSE(Shown("VantorLevelSelPanel"));
    Press("Back");
    EXPECT_TRUE(Shown("MainMenuPanel"));
    EXPECT_FALSE(Shown("ModeSelectionPanel"));
  }
}

TEST_F(MenuTest, TheArenaPlayButtonShowsOnlyWhenTheRosterCameFromTheArena) {
  LaunchMenu();
  PlayerSelManager* roster = menu().PlayerManager.get();
  Press("CreaturesButton");
  EXPECT_TRUE(Shown("PlayerSelectionPanel"));
  EXPECT_TRUE(menu().VirtucalSelectionFreeCam->activeSelf());
  Press("NextCreature");
  Press("BuyCreature");  // the fresh balance buys creature 1 of the test roster
  Press("SelectCreature");
  EXPECT_FALSE(Shown("PlayFreeMode")) << "from the Creatures button";
  EXPECT_EQ(PlayerSelManager::selectedPlayer, 1);
  EXPECT_EQ(Prefs::GetInt("SelectedPlayer", -1), 1);
  Press("Back");
  EXPECT_TRUE(Shown("MainMenuPanel"));
  EXPECT_FALSE(menu().VirtucalSelectionFreeCam->activeSelf());

  Press("ArenaButton");
  EXPECT_TRUE(menu()._FromModeSel);
  Press("ZorboPlunkTab");
  EXPECT_EQ(roster->_PlayersType, 1);
  EXPECT_EQ(roster->SelectedPlayerNum, 1) << "the tab shows the stored selection";
  Press("PreviousCreature");  // its creature 1 is still locked
  Press("SelectCreature");
  EXPECT_TRUE(Shown("PlayFreeMode"));
  EXPECT_EQ(Prefs::GetInt("_playerType", -1), 1);
}

}  // namespace
}  // namespace gs
