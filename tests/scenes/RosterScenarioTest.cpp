/*
 * Plays through the menus by pressing buttons by name, then reads the result from three places:
 * the texts and objects on screen, the built report and the saved prefs. Each test launches the
 * app itself, either plainly or with options that decide whether an advertisement is available.
 * Three of the tests go on into the play scene to see that the menu's choice reached the game
 * manager. Steps depend on one another, since a button can be pressed only while the earlier
 * presses have left it on show.
 */
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "engine/hub/Report.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "progression/CurrencyManager.h"
#include "progression/PowerupManager.h"
#include "scenes/play/PlayScene.h"
#include "support/MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace gs {
namespace {

class RosterScenario : public test::MenuFixture {};

TEST_F(RosterScenario, ACreatureBoughtAndSelectedInTheMenuIsTheOneThatPlays) {
  LaunchMenu();
  Press("ArenaButton");
  Press("ZorboPlunkTab");
  EXPECT_EQ(GameObject::Find("CreatureName")->GetComponent<Text>()->text, "Zibbit");
  Press("NextCreature");
  EXPECT_EQ(GameObject::Find("CreatureName")->GetComponent<Text>()->text, "Plonkar");
  EXPECT_FALSE(Shown("SelectCreature"));
  EXPECT_EQ(GameObject::Find("Price")->GetComponent<Text>()->text, "500");
  Press("BuyCreature");
  // The price took the whole purse: 500 - 500 = 0.
  EXPECT_EQ(CurrencyManager::instance->GetCoins(), 0);
  // One inner list per faction: faction 0 still has only its creature 0, and faction 1, the tab
  // that is open, now has creatures 0 and 1.
  EXPECT_EQ(Report::Build()["unlockedCreatures"], nlohmann::json::parse("[[0], [0, 1]]"));
  // Buying only unlocks. The button was hidden while the creature was locked, and pressing it is
  // what makes the creature the chosen one.
  Press("SelectCreature");
  EXPECT_EQ(Report::Build()["selectedFaction"], 1);
  EXPECT_EQ(Report::Build()["selectedCreature"], 1);
  Press("PlayFreeMode");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  app.seconds(1.5);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  // Compares the objects themselves, so a player of the same name from another list would not
  // pass.
  EXPECT_EQ(gm->CurrentPlayer.get(), gm->_zorboPlunkPlayers[1].get());
  EXPECT_EQ(gm->CurrentPlayer->name(), "Plonkar");
}

TEST_F(RosterScenario, BoostsSwitchedOnInTheShopStartTheNextLevelBoosted) {
  LaunchMenu();
  Press("ShopButton");
  Press("UseSpeedBottle");
  Press("UseDmgBottle");
  EXPECT_EQ(Report::Build()["boosts"], nlohmann::json::parse(R"({"speed": true, "damage": true})"));
  // The count reads 2 here and again after the level has started, so starting the level clears the
  // held bottle without taking another from the count.
  EXPECT_EQ(Report::Build()["bottles"], nlohmann::json::parse(R"({"speed": 2, "damage": 2})"));
  Press("Back");
  Press("PlayButton");
  Press("CareerButton");
  Press("VantorCareer");
  Press("PlayLevel");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  app.seconds(1);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  auto* xp = gm->CurrentPlayer->GetComponent<xpAnimal>();
  // The expected figures are worked out from the roster's own entry, so retuning the creature does
  // not break the test. Only the boosts, 3 on damage and 2 on speed, are fixed here.
  const CreatureDef& def = PlayContent::Get()->roster.factions[0].creatures[0];
  EXPECT_GE(xp->points, 10);
  EXPECT_EQ(xp->_damage, def._damage + 3);
  EXPECT_FLOAT_EQ(xp->_speed, def._speed + 2);
  EXPECT_EQ(Prefs::GetInt("speedbottleHeld"), 0) << "the run took the bottles";
  // The default of 3 differs from the expected 2, so a key that was never saved fails here instead
  // of passing.
  EXPECT_EQ(Prefs::GetInt("speedbottles", 3), 2);
}

TEST_F(RosterScenario, AWatchedAdvertisementPaysTheCreatureItWasWatchedFor) {
  Launch({"--headless", "--scene", "menu", "--ads", "fill"});
  app.seconds(3);  // the menu is up and its rewarded advertisement loaded
  LocalAdNetwork& net = *LocalAdNetwork::current();
  PlayerSelManager* r = MenuManager::Instance->PlayerManager.get();
  Press("CreaturesButton");
  Press("NextCreature");
  Press("WatchToUnlock");
  ASSERT_TRUE(net.fullScreenShowing());
  // Creature 0 is on show again by the time the reward is paid, so a payout that looked at the
  // current page would land on the wrong creature.
  r->PreviousPlayer();  // paged back while it plays
  // Runs in half-second steps and stops as soon as the advertisement closes. The cap of 60 steps,
  // 30 s of app time, keeps one that never closes from hanging the test, and the assertion after
  // it reports that case.
  for (int i = 0; i < 60 && net.fullScreenShowing(); ++i) app.seconds(0.5);
  ASSERT_FALSE(net.fullScreenShowing());
  EXPECT_EQ(Report::Build()["ads"]["rewardsPaid"]["9"], 1);
  EXPECT_EQ(Prefs::GetInt("AdsToWatch1"), 1) << "paid to creature 1, on show when it was asked for";
  EXPECT_EQ(Prefs::GetInt("AdsToWatch0"), 0);
  EXPECT_EQ(r->SelectedPlayerNum, 0);

  // A creature needing 2 (the test roster's default): the second one unlocks it.
  Press("NextCreature");
  app.seconds(2);
  Press("WatchToUnlock");
  for (int i = 0; i < 60 && net.fullScreenShowing(); ++i) app.seconds(0.5);
  // The count stood at 1 after the first advertisement, so this one makes 2 of 2. The unlock is
  // saved and the button for watching gives way to the one for selecting.
  EXPECT_EQ(Prefs::GetInt("Cars10"), 1);
  EXPECT_TRUE(Shown("SelectCreature"));
  EXPECT_FALSE(Shown("WatchToUnlock"));
}

TEST_F(RosterScenario, WithoutAnAdvertisementTheWatchButtonSaysSo) {
  Launch({"--headless", "--scene", "menu", "--ads", "nofill"});
  app.seconds(3);
  Press("CreaturesButton");
  Press("NextCreature");
  Press("WatchToUnlock");
  EXPECT_TRUE(Shown("NoAdNotice"));
  // A request that could not be met must not count towards the unlock.
  EXPECT_EQ(Prefs::GetInt("AdsToWatch1"), 0);
  app.seconds(2.1);
  EXPECT_FALSE(Shown("NoAdNotice"));
}

// The arena's way in is one path: ARENA, choose the creature, PLAY ARENA; no way back
// round to the mode choice.
TEST_F(RosterScenario, TheArenaEntranceIsOnePathFromTheCreatureToTheMatch) {
  LaunchMenu();
  Press("ArenaButton");
  EXPECT_TRUE(Shown("PlayFreeMode")) << "an unlocked creature can be played at once";
  EXPECT_FALSE(Shown("RosterNext")) << "no way on to the mode choice that led here";
  Press("NextCreature");
  EXPECT_FALSE(Shown("PlayFreeMode")) << "a locked creature cannot";
  // Paging back has to bring the play button up again, as the next press depends on it.
  Press("PreviousCreature");
  Press("PlayFreeMode");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  EXPECT_EQ(Report::Build()["mode"], "arena");
  EXPECT_EQ(Report::Build()["selectedCreature"], 0) << "the creature on show is the one that plays";
}

TEST_F(RosterScenario, TheCreaturesButtonStillLeadsOnToTheModeChoice) {
  LaunchMenu();
  Press("CreaturesButton");
  // The same roster opened from this button offers the way on to the modes in place of the play
  // button, the reverse of what the arena entrance shows.
  EXPECT_FALSE(Shown("PlayFreeMode"));
  ASSERT_TRUE(Shown("RosterNext"));
  EXPECT_EQ(GameObject::Find("RosterNext")->GetComponentInChildren<Text>()->text, "CHOOSE A MODE >")
      << "the button says where it goes";
  Press("RosterNext");
  EXPECT_TRUE(Shown("ModeSelectionPanel"));
}

// After one of two advertisements the bar is half full and says so.
TEST_F(RosterScenario, TheAdsBarFillsByTheAdvertisementsWatchedRightAfterEach) {
  Launch({"--headless", "--scene", "menu", "--ads", "fill"});
  app.seconds(3);
  LocalAdNetwork& net = *LocalAdNetwork::current();
  PlayerSelManager* r = MenuManager::Instance->PlayerManager.get();
  Press("CreaturesButton");
  Press("NextCreature");
  EXPECT_FLOAT_EQ(r->AdsProgressBar->fillAmount(), 0.0f);
  EXPECT_EQ(r->TotalAdsToWatchTxt->text, "2") << "the creature needs two (the test roster's count)";
  Press("WatchToUnlock");
  // Lets the advertisement run to its end, because the count and the bar change only once it has
  // been watched.
  for (int i = 0; i < 60 && net.fullScreenShowing(); ++i) app.seconds(0.5);
  ASSERT_EQ(Prefs::GetInt("AdsToWatch1"), 1);
  // In whole numbers 1 / 2 is 0, which would leave the bar empty after the first advertisement.
  EXPECT_FLOAT_EQ(r->AdsProgressBar->fillAmount(), 0.5f) << "1 / 2 as a real division";
  EXPECT_TRUE(Shown("AdsCounter"));
  EXPECT_EQ(r->AdsWatchedTxt->text, "1");
  EXPECT_EQ(r->TotalAdsToWatchTxt->text, "2");
  // The same ratio, 0.5, written with six decimals as std::to_string prints it.
  EXPECT_TRUE(app.log().contains("0.500000"));
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// BUY with too few coins: the notice is heard and is the topmost thing on the screen (a
// press at its centre lands on it), over the stage and every menu canvas, for its second.
TEST_F(RosterScenario, BuyingWithTooFewCoinsShowsItsNoticeInFrontWithItsSound) {
  LaunchMenu();
  Press("ArenaButton");
  Press("ZorboPlunkTab");
  Press("NextCreature");
  ASSERT_EQ(GameObject::Find("Price")->GetComponent<Text>()->text, "500");
  // Takes all but 100 whatever the purse held, so 500 would lose 400. The 100 left is short of the
  // 500 asked.
  ASSERT_TRUE(CurrencyManager::instance->SubtractCoins(CurrencyManager::instance->GetCoins() - 100));
  Press("BuyCreature");
  EXPECT_EQ(CurrencyManager::instance->GetCoins(), 100) << "nothing bought";
  PlayerSelManager* roster = MenuManager::Instance->PlayerManager.get();
  ASSERT_TRUE(roster->buyWarning && roster->buyWarning->activeInHierarchy());
  // Checked straight after the press, before any time passes in which the sound could end.
  EXPECT_TRUE(MenuManager::Instance->_aBuyWarning->isPlaying()) << "heard";
  GameObject* hit = UiSystem::current()->Raycast(roster->buyWarning->GetComponent<RectTransform>()->screenCenter());
  ASSERT_NE(hit, nullptr);
  // The ray may land on the notice itself or on a direct child of it, such as its text. Anything
  // else means that something lies over it.
  EXPECT_TRUE(hit == roster->buyWarning.get() || hit->transform().parent() == &roster->buyWarning->transform())
      << "in front: a press on it lands on " << hit->name();
  app.seconds(1.1);
  EXPECT_FALSE(roster->buyWarning->activeInHierarchy()) << "gone after its second";
}

}  // namespace
}  // namespace gs
