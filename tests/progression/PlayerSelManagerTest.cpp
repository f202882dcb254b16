/*
 * Tests the creature roster: paging, buying with coins, unlocking by advertisement and switching
 * factions. Build creates the currency manager first and then an inactive roster with its widgets
 * and models, and activates it once everything is wired. Tests then call the roster's methods as
 * the buttons would and read back widgets and Prefs. Ownership is stored per creature and faction,
 * while the count of watched advertisements is stored per creature index only.
 */
#include <gtest/gtest.h>

#include "creature/PlayerStatus.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/PlayerSelManager.h"

namespace gs {
namespace {

// A roster as the menu wires it, without the art: faction 0 has a free creature, one for
// 300 coins, one for 3 advertisements and one that opens at level 8; faction 1 has the
// first three only, its creature 2 needing 4 advertisements.
class PlayerSelTest : public ::testing::Test {
 protected:
  // Each call makes a new currency manager, so a test that calls Build twice must destroy the old
  // one in between.
  void Build(int coins = 500) {
    GameObject* cur = GameObject::Create("Currency", nullptr, false);
    cur->AddComponent<CurrencyManager>()->SetDefaults(coins, 0);
    cur->SetActive(true);
    root = GameObject::Create("Roster", nullptr, false);
    r = root->AddComponent<PlayerSelManager>();
    // One price list serves both factions by creature index. The advertisement creature at index 2
    // has a price as well, since it can also be bought.
    r->PlayerPrice = {0, 300, 900, 2000};
    r->SelectButton = Widget("Select");
    r->BuyButton = Widget("Buy");
    r->UnlockWithAdBtn = Widget("Watch");
    r->UnlockWithLevelMsg = Widget("LevelMsg");
    r->buyWarning = Widget("BuyWarning");
    r->_noAdNotice = Widget("NoAd");
    r->AdsCounter = Widget("Counter");
    r->_playFreeModeBtn = Widget("Arena");
    r->PriceText = Widget("Price")->AddComponent<Text>();
    r->AdsWatchedTxt = Widget("Watched")->AddComponent<Text>();
    r->TotalAdsToWatchTxt = Widget("Needed")->AddComponent<Text>();
    r->UnlockLevelNumTxt = Widget("Level")->AddComponent<Text>();
    r->AdsProgressBar = Widget("Bar")->AddComponent<Image>();
    Model(0, UnlockStates::UnlockByCoins, 0, 0);
    Model(0, UnlockStates::UnlockByCoins, 0, 0);
    Model(0, UnlockStates::UnlockWithAd, 3, 0);
    Model(0, UnlockStates::UnlockByLevles, 0, 8);
    Model(1, UnlockStates::UnlockByCoins, 0, 0);
    Model(1, UnlockStates::UnlockByCoins, 0, 0);
    Model(1, UnlockStates::UnlockWithAd, 4, 0);
    // Hidden before activation, so they are seen later only if the roster shows them.
    r->buyWarning->SetActive(false);
    r->_noAdNotice->SetActive(false);
    root->SetActive(true);
  }
  GameObject* Widget(const char* name) { return GameObject::Create(name, &root->transform()); }
  void Model(int faction, UnlockStates way, int ads, int level) {
    auto& list = faction == 0 ? r->_VantorPlayers : r->_ZorboPlunkPlayers;
    // Models start inactive; the roster activates the one on show.
    GameObject* m = GameObject::Create("Model", &root->transform(), false);
    auto* s = m->AddComponent<PlayerStatus>();
    s->CurrentUnlockState = way;
    s->AdsToWatch = ads;
    s->UnlockAtLevel = level;
    s->DoRoar = false;
    s->PlayerSelManager = r;
    list.push_back(m);
  }
  bool Shown(const Handle<GameObject>& h) { return h->activeSelf(); }
  // Pages with the same calls as the buttons, so each step refreshes the widgets. The target must
  // be an index in the current list: paging stops at the ends, and the loop would never finish for
  // a number outside it.
  void PageTo(int n) {
    while (r->SelectedPlayerNum < n) r->nextPlayer();
    while (r->SelectedPlayerNum > n) r->PreviousPlayer();
  }
  std::string Txt(const Handle<Text>& t) { return t->text; }

  TestApp app;
  GameObject* root = nullptr;
  PlayerSelManager* r = nullptr;
};

TEST_F(PlayerSelTest, AFreshInstallUnlocksTheFirstCreatureOfEachFactionAndOffersTheRest) {
  Build();
  EXPECT_EQ(Prefs::GetInt("FirstTime"), 1);
  EXPECT_EQ(Prefs::GetInt("Cars00"), 1);
  // The first digit is the creature and the second the faction: "Cars01" is creature 0 of faction
  // 1, and "Cars10" is creature 1 of faction 0.
  EXPECT_EQ(Prefs::GetInt("Cars01"), 1);
  EXPECT_EQ(Prefs::GetInt("Cars10"), 0);
  EXPECT_TRUE(r->_VantorPlayers[0]->activeSelf());
  EXPECT_TRUE(Shown(r->SelectButton));
  EXPECT_FALSE(Shown(r->BuyButton));
  r->nextPlayer();
  EXPECT_TRUE(r->_VantorPlayers[1]->activeSelf());
  EXPECT_FALSE(r->_VantorPlayers[0]->activeSelf());
  EXPECT_FALSE(Shown(r->SelectButton));
  EXPECT_TRUE(Shown(r->BuyButton));
  EXPECT_EQ(Txt(r->PriceText), "300");
}

TEST_F(PlayerSelTest, BuyingTakesThePriceOnlyWhenThereIsEnough) {
  struct Case {
    int coins;
    // The pair sits on the boundary: 300 coins pay the price exactly and leave 0, while 299 buy
    // nothing and stay untouched.
    bool unlocks;
  } cases[] = {{300, true}, {299, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Clears ownership and balance, so that the next Build counts as a first run and writes the
    // case's own coins.
    Prefs::DeleteAll();
    Build(c.coins);
    PageTo(1);
    r->Buy();
    EXPECT_EQ(Prefs::GetInt("Cars10"), c.unlocks ? 1 : 0);
    EXPECT_EQ(CurrencyManager::instance->GetCoins(), c.unlocks ? 0 : c.coins);
    EXPECT_EQ(Shown(r->SelectButton), c.unlocks);
    EXPECT_EQ(Shown(r->buyWarning), !c.unlocks);
    app.seconds(1.1);
    EXPECT_FALSE(Shown(r->buyWarning)) << "the warning shows for a second";
    DestroyImmediate(root);
    // A currency manager that finds an earlier instance removes itself, so the next case would
    // lose its new one if this stayed.
    DestroyImmediate(CurrencyManager::instance->gameObject());
    app.frames(1);
  }
}

TEST_F(PlayerSelTest, TheThirdAdvertisementUnlocksAndTheCounterIsSharedByBothFactions) {
  Build();
  PageTo(2);
  // The static requirement follows the creature on show, here the 3 set on its model.
  EXPECT_EQ(PlayerSelManager::AdsToWatchNum, 3);
  EXPECT_TRUE(Shown(r->UnlockWithAdBtn));
  EXPECT_TRUE(Shown(r->BuyButton)) << "an advertisement creature can be bought too";
  for (int i = 1; i <= 2; ++i) {
    r->UnlockWithAd();
    EXPECT_EQ(Txt(r->AdsWatchedTxt), std::to_string(i));
    EXPECT_EQ(Txt(r->TotalAdsToWatchTxt), "3");
    EXPECT_EQ(Prefs::GetInt("Cars20"), 0);
  }
  r->UnlockWithAd();
  EXPECT_EQ(Prefs::GetInt("Cars20"), 1);
  // This key has no faction digit, which is why the other faction's creature 2 starts with the
  // same count.
  EXPECT_EQ(Prefs::GetInt("AdsToWatch2"), 3);
  EXPECT_FALSE(Shown(r->UnlockWithAdBtn));
  EXPECT_TRUE(Shown(r->SelectButton));

  // Creature 2 of the other faction needs 4: it starts at 3, and one more unlocks it.
  PlayerSelManager::selectedPlayer = 2;
  // The switch shows the creature in selectedPlayer, so that is set to 2 beforehand. Its bar then
  // reads 3 of 4, or 0.75.
  r->ChangePlayerType(1);
  EXPECT_EQ(r->SelectedPlayerNum, 2);
  EXPECT_EQ(Txt(r->AdsWatchedTxt), "3");
  EXPECT_FLOAT_EQ(r->AdsProgressBar->fillAmount(), 0.75f);
  r->UnlockWithAd();
  EXPECT_EQ(Prefs::GetInt("Cars21"), 1);
}

TEST_F(PlayerSelTest, TheRewardPaysTheCreatureOnShowWhenTheAdvertisementWasAskedFor) {
  Build();
  PageTo(2);
  // The hook's result says whether an advertisement could be shown. On false no creature is
  // remembered, so adCreature stays at -1.
  PlayerSelManager::requestUnlockAd = [] { return false; };
  r->WatchAdToUnlock();
  EXPECT_TRUE(Shown(r->_noAdNotice)) << "no advertisement: the notice says so";
  EXPECT_EQ(r->adCreature(), -1);
  app.seconds(2.1);
  EXPECT_FALSE(Shown(r->_noAdNotice));

  PlayerSelManager::requestUnlockAd = [] { return true; };
  // Two of the three are already counted, so a single reward is enough to unlock.
  Prefs::SetInt("AdsToWatch2", 2);
  r->WatchAdToUnlock();
  EXPECT_EQ(r->adCreature(), 2);
  r->PreviousPlayer();  // the player pages on while the advertisement plays
  // The reward goes to the creature remembered by WatchAdToUnlock, not to SelectedPlayerNum, which
  // is now 1. The memory is cleared afterwards.
  r->UnlockWithAd();
  EXPECT_EQ(Prefs::GetInt("AdsToWatch2"), 3);
  EXPECT_EQ(Prefs::GetInt("Cars20"), 1) << "creature 2 needed 3 and got its third";
  EXPECT_EQ(Prefs::GetInt("AdsToWatch1"), 0) << "nothing paid to the creature now on show";
  EXPECT_EQ(Prefs::GetInt("Cars10"), 0);
  EXPECT_TRUE(Shown(r->BuyButton)) << "creature 1's own offer stays";
  EXPECT_EQ(r->adCreature(), -1);
}

TEST_F(PlayerSelTest, ARequirementOfZeroNeverDividesTheBar) {
  Build();
  PlayerSelManager::AdsToWatchNum = 0;
  // An advertisement creature whose count was left at 0 keeps the requirement at 0.
  r->_VantorPlayers[2]->GetComponent<PlayerStatus>()->AdsToWatch = 0;
  // One watched out of a requirement of 0 would be a division by zero; the bar has to stay at 0
  // and the counter hidden.
  Prefs::SetInt("AdsToWatch2", 1);
  PageTo(2);
  EXPECT_EQ(PlayerSelManager::AdsToWatchNum, 0);
  EXPECT_FLOAT_EQ(r->AdsProgressBar->fillAmount(), 0.0f);
  EXPECT_FALSE(Shown(r->AdsCounter));
}

TEST_F(PlayerSelTest, PagingStopsAtBothEndsAndALevelCreatureStaysLocked) {
  Build();
  r->PreviousPlayer();
  EXPECT_EQ(r->SelectedPlayerNum, 0);
  // Six steps are more than the four creatures allow, so the last ones must leave the index at 3.
  for (int i = 0; i < 6; ++i) r->nextPlayer();
  EXPECT_EQ(r->SelectedPlayerNum, 3) << "clamped to the last creature";
  EXPECT_TRUE(r->_VantorPlayers[3]->activeSelf());
  EXPECT_TRUE(Shown(r->UnlockWithLevelMsg));
  EXPECT_EQ(Txt(r->UnlockLevelNumTxt), "8");
  EXPECT_FALSE(Shown(r->SelectButton));
  EXPECT_FALSE(Shown(r->BuyButton));
  // Well above the level 8 in the message. Paging away and back makes the roster evaluate the
  // creature again with the new level.
  Prefs::SetInt("XpLevel", 20);
  r->PreviousPlayer();
  r->nextPlayer();
  EXPECT_FALSE(Shown(r->SelectButton)) << "no experience level unlocks it";
}

TEST_F(PlayerSelTest, SwitchingFactionsShowsTheStoredSelectionClampedToTheShorterList) {
  Build();
  PlayerSelManager::selectedPlayer = 3;
  r->ChangePlayerType(1);
  EXPECT_EQ(r->_PlayersType, 1);
  EXPECT_EQ(r->SelectedPlayerNum, 2) << "faction 1 has three creatures";
  EXPECT_TRUE(r->_ZorboPlunkPlayers[2]->activeSelf());
  for (auto& m : r->_VantorPlayers) EXPECT_FALSE(m->activeSelf());
  // Returning to index 3 shows that the clamp to 2 did not overwrite the stored selection.
  r->ChangePlayerType(0);
  EXPECT_EQ(r->SelectedPlayerNum, 3);
  EXPECT_TRUE(r->_VantorPlayers[3]->activeSelf());
}

}  // namespace
}  // namespace gs
