/*
 * Presses the shop's handlers as its buttons would and checks the results in three places: the
 * counts stored in Prefs, the coin and gem balances, and which panels are active. The fixture
 * builds the currency store first and the shop second. A purchase runs in two steps, a Buy call
 * that opens an offer and a Conform call that takes the price, and some tests change the balance
 * in between to show that it is checked again. The boost flags are static, so they outlive a
 * destroyed shop and carry over to the next menu start.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/PowerupManager.h"

namespace gs {
namespace {

// The shop as the menu wires it, without the art.
class ShopTest : public ::testing::Test {
 protected:
  // The currency object stays inactive until its defaults are set, and Open comes last so that the
  // shop starts with a currency store already in place.
  void Build(int coins, int gems) {
    GameObject* cur = GameObject::Create("Currency", nullptr, false);
    cm = cur->AddComponent<CurrencyManager>();
    cm->SetDefaults(coins, gems);
    cur->SetActive(true);
    Open();
  }
  // A menu start: a new shop on its first frame.
  void Open() {
    // Created inactive so that the handles below are filled before the component starts; the frame
    // after activation then runs its start.
    root = GameObject::Create("Shop", nullptr, false);
    p = root->AddComponent<PowerupManager>();
    // The list holds the addresses of the handles, so the loop fills the shop's own fields. As the
    // objects start out hidden, a panel found active later was opened by the shop.
    for (auto* h : {&p->_Hint, &p->_conformPanel, &p->_purchaseSuccessPanel, &p->_conformBottlePurchase,
                    &p->_AbilityPurchaseConfrm, &p->_askForExchange, &p->_notEnoughCoins, &p->_noDmgBoost,
                    &p->_noSpeedBoost, &p->_RageYesBuy, &p->_BeamYesBuy})
      *h = Hidden();
    p->_useSpeedBtn = Hidden()->AddComponent<Button>();
    p->_useDmgBtn = Hidden()->AddComponent<Button>();
    p->_speedBottlestext2 = Hidden()->AddComponent<Text>();
    p->_dmgBottlestext2 = Hidden()->AddComponent<Text>();
    p->_rageAttackText = Hidden()->AddComponent<Text>();
    p->_atomicBeamText = Hidden()->AddComponent<Text>();
    p->_notEnoughText = Hidden()->AddComponent<Text>();
    p->_dmgHint = {Hidden()};
    root->SetActive(true);
    app.frames(1);
  }
  GameObject* Hidden() {
    GameObject* g = GameObject::Create("W", &root->transform());
    g->SetActive(false);
    return g;
  }
  bool Shown(const Handle<GameObject>& h) { return h->activeSelf(); }
  // A bottle key that was never written reads as 3, the starting count, so checks through this
  // helper hold whether or not the shop has stored the key.
  int Int(const char* key, int def = 3) { return Prefs::GetInt(key, def); }

  TestApp app;
  CurrencyManager* cm = nullptr;
  GameObject* root = nullptr;
  PowerupManager* p = nullptr;
};

TEST_F(ShopTest, AFreshInstallGrantsThreeChargesOfEachAbilityAndShowsTheHint) {
  PowerupManager::_speedBoost = true;  // left over from a run
  Build(500, 50);
  // Read without the fallback of 3 that Int supplies, so a key that was never written cannot pass
  // for a grant.
  EXPECT_EQ(Prefs::GetInt("RageAbility"), 3);
  EXPECT_EQ(Prefs::GetInt("BeamAbility"), 3);
  EXPECT_EQ(Prefs::GetInt("FirstTimeCheck"), 1);
  EXPECT_TRUE(Shown(p->_Hint));
  EXPECT_EQ(p->_rageAttackText->text, "3");
  EXPECT_EQ(p->_speedBottlestext2->text, "3");
  EXPECT_FALSE(PowerupManager::_speedBoost) << "the menu start clears the boosts";
}

TEST_F(ShopTest, ABottleIsGivenOnlyWhenItsPriceIsTaken) {
  // The balance is given at both steps. In the third row 60 coins cover the price of 50 and open
  // the offer, then 20 are taken away and the confirmation refuses at 40. In the last row 500
  // coins open the offer, but 70 matches no bottle, so the confirmation grants nothing and keeps
  // the coins.
  struct Case {
    const char* label;
    int price, coinsAtOffer, coinsAtConfirm;
    bool offered, granted;
  } cases[] = {
      {"speed, enough", 80, 80, 80, true, true},
      {"speed, 79 coins", 80, 79, 79, false, false},
      {"damage, spent before the confirmation", 50, 60, 40, true, false},
      {"a price that is no row", 70, 500, 500, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared before Build, because the start of the shop writes its first-install values and must
    // not find those of the previous row.
    Prefs::DeleteAll();
    Build(c.coinsAtOffer, 0);
    p->BuyBottleWithPrice(c.price);
    EXPECT_EQ(Shown(p->_conformBottlePurchase), c.offered);
    EXPECT_EQ(Shown(p->_notEnoughCoins), !c.offered);
    if (c.offered) {
      if (c.coinsAtConfirm < c.coinsAtOffer) cm->SubtractCoins(c.coinsAtOffer - c.coinsAtConfirm);
      p->ConformBottlePurchase();
      EXPECT_FALSE(Shown(p->_conformBottlePurchase));
      EXPECT_EQ(Shown(p->_purchaseSuccessPanel), c.granted);
      EXPECT_EQ(Shown(p->_notEnoughCoins), !c.granted);
    }
    // The row priced 70 is checked on the speed key, which has to stay at 3 like any refused
    // purchase.
    const int bottles = Int(c.price == 50 ? "dmgbottles" : "speedbottles");
    EXPECT_EQ(bottles, c.granted ? 4 : 3);
    // A granted speed bottle leaves 80 - 80 = 0 coins; the refused damage bottle leaves the 40
    // that were there at the confirmation.
    EXPECT_EQ(cm->GetCoins(), c.coinsAtConfirm - (c.granted ? c.price : 0));
    app.seconds(3.1);
    EXPECT_FALSE(Shown(p->_notEnoughCoins)) << "the notice shows for 3 s";
    EXPECT_FALSE(Shown(p->_purchaseSuccessPanel));
    // The next Build makes both objects anew, so the old shop and currency store go first.
    DestroyImmediate(root);
    DestroyImmediate(cm->gameObject());
    app.frames(1);
  }
}

TEST_F(ShopTest, ASwitchedOnBoostHoldsItsBottleUntilARunOrTheNextStart) {
  Build(0, 0);
  // Lowered to a single bottle, so one switch-on empties the stock. The bottle leaves the count at
  // the switch, not when a run starts.
  Prefs::SetInt("dmgbottles", 1);
  p->ToggleDmgPowerUp();
  EXPECT_TRUE(PowerupManager::_dmgBoost);
  EXPECT_EQ(Int("dmgbottles"), 0);
  EXPECT_FALSE(p->_useDmgBtn->interactable);
  EXPECT_TRUE(p->_dmgHint[0]->activeSelf());
  EXPECT_EQ(Prefs::GetInt("Hint"), 1);
  p->ToggleDmgPowerUp();
  EXPECT_FALSE(PowerupManager::_dmgBoost);
  EXPECT_EQ(Int("dmgbottles"), 1) << "switching off gives the bottle back";
  EXPECT_TRUE(p->_useDmgBtn->interactable);

  // On, and the menu starts again without a run (the player quit): the bottle comes back.
  p->ToggleDmgPowerUp();
  // Only the shop is rebuilt. The static flag is still true when the new one starts, which clears
  // it and raises the count from 0 back to 1.
  DestroyImmediate(root);
  Open();
  EXPECT_FALSE(PowerupManager::_dmgBoost);
  EXPECT_EQ(Int("dmgbottles"), 1);

  // On, and a run starts with it: the bottle is spent.
  p->ToggleDmgPowerUp();
  // Called while the boost is on and before the restart; without it the new shop would return the
  // bottle, as in the block above.
  PowerupManager::BoostsSpent();
  DestroyImmediate(root);
  Open();
  EXPECT_EQ(Int("dmgbottles"), 0);

  // None left: the notice, and nothing switched on.
  p->ToggleDmgPowerUp();
  EXPECT_FALSE(PowerupManager::_dmgBoost);
  EXPECT_TRUE(Shown(p->_noDmgBoost));
  app.seconds(1.6);
  EXPECT_FALSE(Shown(p->_noDmgBoost));
}

TEST_F(ShopTest, AbilityPacksAskForAnExchangeWhenCrystalsAreShort) {
  // One crystal short of the price. Adding one later makes the balance exactly 1500, which shows
  // that a balance equal to the price is enough.
  Build(0, 1499);
  p->BuyRageAbilityWithPrice(1500);
  EXPECT_TRUE(Shown(p->_askForExchange));
  EXPECT_FALSE(Shown(p->_AbilityPurchaseConfrm));
  cm->AddGems(1);
  p->BuyBeamAbilityWithPrice(1500);
  EXPECT_TRUE(Shown(p->_AbilityPurchaseConfrm));
  EXPECT_TRUE(Shown(p->_BeamYesBuy));
  EXPECT_FALSE(Shown(p->_RageYesBuy));
  p->ConformBeamAbilityPurchase();
  // The 3 charges of a fresh install plus the 40 in this pack.
  EXPECT_EQ(Prefs::GetInt("BeamAbility"), 43);
  EXPECT_EQ(cm->GetGems(), 0);
  EXPECT_TRUE(Shown(p->_purchaseSuccessPanel));
  // Confirmed again with nothing left: no charges, no success.
  app.seconds(2.1);
  // The wait above lets the first purchase's success panel close, so the check below cannot
  // mistake it for a second success.
  p->ConformBeamAbilityPurchase();
  EXPECT_EQ(Prefs::GetInt("BeamAbility"), 43);
  EXPECT_FALSE(Shown(p->_purchaseSuccessPanel));
  EXPECT_TRUE(Shown(p->_notEnoughCoins));
  EXPECT_EQ(p->_notEnoughText->text, "NOT ENOUGH CRYSTALS");
}

// A pack or bottle that the stored count cannot hold whole is not sold: its price would
// otherwise buy charges lost at the limit.
TEST_F(ShopTest, WhatTheCountCannotHoldIsNotSoldAndCostsNothing) {
  // The limit is tested from both sides with the pack priced 75, which holds 5 charges: from
  // INT_MAX - 5 it lands exactly on INT_MAX and is sold for 75 of the 200 gems, while from INT_MAX
  // - 4 it would go one over and is refused. The lambdas capture nothing, so they convert to plain
  // function pointers.
  struct Case {
    const char* label;
    const char* key;
    int stored;
    void (*buy)(PowerupManager&);
    int after, coins, gems;
  } cases[] = {
      {"rage pack at the limit", "RageAbility", INT_MAX,
       [](PowerupManager& p) { p.BuyRageAbilityWithPrice(150), p.ConformRageAbilityPurchase(); }, INT_MAX, 500, 200},
      {"beam pack 4 below the limit", "BeamAbility", INT_MAX - 4,
       [](PowerupManager& p) { p.BuyBeamAbilityWithPrice(75), p.ConformBeamAbilityPurchase(); }, INT_MAX - 4, 500, 200},
      {"beam pack 5 below the limit", "BeamAbility", INT_MAX - 5,
       [](PowerupManager& p) { p.BuyBeamAbilityWithPrice(75), p.ConformBeamAbilityPurchase(); }, INT_MAX, 500, 125},
      {"speed bottle at the limit", "speedbottles", INT_MAX,
       [](PowerupManager& p) { p.BuyBottleWithPrice(80), p.ConformBottlePurchase(); }, INT_MAX, 500, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Prefs::DeleteAll();
    Build(500, 200);
    // Written after Build, once the shop has stored its starting counts; the purchase must
    // therefore read the count at the time of buying.
    Prefs::SetInt(c.key, c.stored);
    c.buy(*p);
    EXPECT_EQ(Prefs::GetInt(c.key), c.after);
    EXPECT_EQ(cm->GetCoins(), c.coins);
    EXPECT_EQ(cm->GetGems(), c.gems);
    EXPECT_EQ(Shown(p->_purchaseSuccessPanel), c.after != c.stored);
    DestroyImmediate(root);
    DestroyImmediate(cm->gameObject());
    app.frames(1);
  }
}

TEST_F(ShopTest, ExchangeRowsPayTheirCrystals) {
  // Exactly enough for both rows: the first takes 5000 and leaves 1875, the price of the second.
  Build(5000 + 1875, 0);
  p->ExchageCurrency(5000);
  EXPECT_TRUE(Shown(p->_conformPanel));
  p->ConformCurrencyExchange();
  EXPECT_EQ(cm->GetGems(), 900);
  EXPECT_EQ(cm->GetCoins(), 1875);
  p->ExchageCurrency(1875);
  // Taken after the offer has opened, so the refusal at 1874 coins comes from the confirmation.
  cm->SubtractCoins(1);
  p->ConformCurrencyExchange();
  EXPECT_EQ(cm->GetGems(), 900) << "short by one coin at the confirmation";
  EXPECT_EQ(cm->GetCoins(), 1874);
  EXPECT_FALSE(Shown(p->_conformPanel));
  EXPECT_TRUE(Shown(p->_notEnoughCoins));
}

}  // namespace
}  // namespace gs
