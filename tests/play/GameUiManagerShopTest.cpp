/*
 * Covers the shop that opens during play, where crystals buy ability charges and coins buy
 * crystals. Both trades take two steps: one call checks the price or amount and shows a
 * confirmation, and a second call checks again and moves the balances. The tests change the
 * balance or the remembered amount between the steps to show that the second does not trust the
 * first. The fixture writes balances straight into the preferences and can read them back from
 * disk through a separate store.
 */
#include <limits>

#include "core/Keys.h"
#include "creature/AbilityFixture.h"
#include "engine/store/SettingsStore.h"

namespace gs {
namespace {

class InPlayShopTest : public test::AbilityFixture {
 protected:
  void SetUp() override {
    AbilityFixture::SetUp();
    Play();
  }
  void Balances(int coins, int gems) {
    Prefs::SetInt(currency->_coinsPref, coins);
    Prefs::SetInt(currency->_gemsPref, gems);
  }
  int coins() const { return currency->GetCoins(); }
  int gems() const { return currency->GetGems(); }
  // What a fresh process would read from the disk now.
  int OnDisk(const std::string& key) {
    // Flushes first, then opens a second store on the same path, so the value comes from the file
    // and not from the running store's memory. The default of -1 keeps an absent key apart from a
    // stored 0.
    EXPECT_TRUE(app.store().Flush());
    SettingsStore disk(app.store().path());
    return disk.GetInt(key, -1);
  }
};

TEST_F(InPlayShopTest, TheOfferHoldsPlayAndBackResumesIt) {
  // Argument 1 shows the beam buttons and 0 the rage buttons, each hiding the other group. Opening
  // the offer clears all three flags that let play run.
  ui->WatchVedioPanel(1);
  EXPECT_TRUE(active(ui->BuyAbilityPanel));
  EXPECT_TRUE(active(ui->BeamAbilityButtons));
  EXPECT_FALSE(active(ui->RageAbilityButtons));
  EXPECT_FALSE(gm->GameStart || gm->_canmove || timer->_timeStart);
  EXPECT_TRUE(PlayerController::FireBeam);
  ui->WatchVedioPanel(0);
  EXPECT_TRUE(active(ui->RageAbilityButtons));
  EXPECT_FALSE(active(ui->BeamAbilityButtons));
  ui->WatchVedioPanel(7);  // leaves both groups
  EXPECT_TRUE(active(ui->RageAbilityButtons));
  ui->WatchAdPanelBackButton();
  EXPECT_FALSE(active(ui->BuyAbilityPanel));
  EXPECT_TRUE(gm->GameStart && gm->_canmove && timer->_timeStart);
  // Opening the beam offer had set FireBeam; going back has to clear it along with restoring play.
  EXPECT_FALSE(PlayerController::FireBeam);
}

TEST_F(InPlayShopTest, CountersShowTheStoredChargesOrAPlus) {
  ui->RageLimitMirrors = {MakeText("drone"), MakeText("morph")};
  // Zero and negative charges both show the plus sign; 1 is the smallest value shown as a number.
  const std::pair<int, const char*> rows[] = {{7, "7"}, {1, "1"}, {0, " + "}, {-3, " + "}};
  for (auto [stored, shown] : rows) {
    Prefs::SetInt(Keys::RageAbility, stored);
    Prefs::SetInt(Keys::BeamAbility, stored);
    ui->UpdateRageLimittext();
    ui->UpdateBeamLimittext();
    EXPECT_EQ(text(ui->RageLimitText), shown);
    EXPECT_EQ(text(ui->BeamLimitText), shown);
    for (auto& m : ui->RageLimitMirrors) EXPECT_EQ(text(m), shown);
  }
  Prefs::DeleteKey(Keys::RageAbility);
  ui->UpdateRageLimittext();
  EXPECT_EQ(text(ui->RageLimitText), " + ") << "an absent key reads 0";
}

// The price alone decides which charge is bought: 30 is rage and 15 is beam, even though the rage
// group is the one open here. With 20 crystals, 30 is too much and leads to the exchange, while 15
// leaves 5.
TEST_F(InPlayShopTest, WithTwentyCrystalsTheRageChargeAsksForAnExchangeAndTheBeamChargeSells) {
  Balances(500, 20);
  ui->WatchVedioPanel(0);
  ui->BuyAbilityWithPrice(30);
  EXPECT_TRUE(active(ui->_askForExchange));
  EXPECT_FALSE(active(ui->_conformPurchase2));
  EXPECT_EQ(text(ui->CrystalsToSpendTxt), "30  CRYSTALS");
  SetActive(ui->_askForExchange, false);

  ui->BuyAbilityWithPrice(15);
  EXPECT_TRUE(active(ui->_conformPurchase2));
  EXPECT_EQ(text(ui->CrystalsToSpendTxt), "15  CRYSTALS");
  ui->ConformAbilityPurchase();
  EXPECT_EQ(gems(), 5);
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 4) << "an absent key counts as 3";
  EXPECT_EQ(text(ui->BeamLimitText), "4");
  EXPECT_TRUE(active(ui->_purchaseSuccess));
  EXPECT_FALSE(active(ui->BuyAbilityPanel)) << "play resumes";
  EXPECT_TRUE(gm->GameStart);
  EXPECT_EQ(OnDisk(Keys::BeamAbility), 4) << "the charge and the crystals reach the disk together";
  EXPECT_EQ(OnDisk(currency->_gemsPref), 5);
  // The success notice closes by itself, and has gone by 2.1 s.
  app.seconds(2.1);
  EXPECT_FALSE(active(ui->_purchaseSuccess));
}

// One more charge would overflow the int, so the purchase is refused before any crystals are
// taken. From one below the limit the charge is still granted, and 100 - 15 leaves 85.
TEST_F(InPlayShopTest, AChargeAtTheIntegerLimitIsNotSoldAndCostsNothing) {
  Balances(500, 100);
  Prefs::SetInt(Keys::BeamAbility, std::numeric_limits<int>::max());
  ui->WatchVedioPanel(1);
  ui->BuyAbilityWithPrice(15);
  ui->ConformAbilityPurchase();
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), std::numeric_limits<int>::max());
  EXPECT_EQ(gems(), 100) << "nothing was granted, so nothing is taken";
  EXPECT_FALSE(active(ui->_purchaseSuccess));
  EXPECT_FALSE(active(ui->BuyAbilityPanel)) << "play resumes";
  EXPECT_TRUE(app.log().contains("is at its limit; nothing bought"));
  Prefs::SetInt(Keys::BeamAbility, std::numeric_limits<int>::max() - 1);
  ui->BuyAbilityWithPrice(15);
  ui->ConformAbilityPurchase();
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), std::numeric_limits<int>::max()) << "one below the limit still grows";
  EXPECT_EQ(gems(), 85);
}

// The balance can change between the price shown and the confirmation (a second offer,
// another screen): the confirmation checks again and shows the shortage, not a success.
TEST_F(InPlayShopTest, AConfirmationWithoutTheCrystalsGrantsNothingAndAsksForAnExchange) {
  Balances(500, 40);
  Prefs::SetInt(Keys::RageAbility, 0);
  ui->WatchVedioPanel(0);
  ui->BuyAbilityWithPrice(30);
  ASSERT_TRUE(active(ui->_conformPurchase2));
  // Leaves 40 - 30 = 10 crystals, less than the 30 already shown for confirmation.
  currency->SubtractGems(30);
  ui->ConformAbilityPurchase();
  EXPECT_EQ(gems(), 10);
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 0);
  EXPECT_FALSE(active(ui->_purchaseSuccess));
  EXPECT_TRUE(active(ui->_askForExchange));
  EXPECT_TRUE(active(ui->BuyAbilityPanel)) << "the offer stays open";
  EXPECT_FALSE(gm->GameStart);
}

TEST_F(InPlayShopTest, APriceTheOfferDoesNotHaveIsRefusedWithALogLine) {
  Balances(500, 100);
  // There are crystals enough, so the refusal is about the price: charges cost 15 or 30 and
  // nothing in between.
  ui->BuyAbilityWithPrice(20);
  EXPECT_FALSE(active(ui->_conformPurchase2));
  EXPECT_FALSE(active(ui->_askForExchange));
  EXPECT_TRUE(app.log().contains("BuyAbilityWithPrice: no ability charge costs 20 crystals"));
  // Sets the remembered price directly to get past the first refusal and show that the
  // confirmation looks the price up again.
  ui->_currentabilityAmount = 20;
  ui->ConformAbilityPurchase();
  EXPECT_EQ(gems(), 100);
  EXPECT_FALSE(Prefs::HasKey(Keys::RageAbility) || Prefs::HasKey(Keys::BeamAbility));
  EXPECT_FALSE(active(ui->_purchaseSuccess));
  EXPECT_TRUE(app.log().contains("ConformAbilityPurchase: no ability charge costs 20 crystals"));
}

TEST_F(InPlayShopTest, EachExchangeRowTradesItsCoinsForItsCrystals) {
  // The rows share no common rate: a crystal costs 100 coins in the first, 75 in the second and 50
  // in the third. The crystals therefore have to come from the matching row and cannot be computed
  // from the coins.
  const std::tuple<int, int, const char*, const char*> rows[] = {{1000, 10, "1000 COINS", "10 CRYSTALS"},
                                                                 {1875, 25, "1875 COINS", "25 CRYSTALS"},
                                                                 {3750, 75, "3750 COINS", "75 CRYSTALS"},
                                                                 {5000, 900, "5000 COINS", "900 CRYSTALS"}};
  for (auto [give, get, coinsText, crystalsText] : rows) {
    SCOPED_TRACE(give);
    // Reset for each row, because the trade before has changed both balances; 6000 covers the
    // dearest row.
    Balances(6000, 0);
    ui->OpenExchangeShop();
    ui->ExchageCurrency(give);
    EXPECT_EQ(text(ui->CoinsToExchangeTxt), coinsText);
    EXPECT_EQ(text(ui->CrystalsToGetTxt), crystalsText);
    EXPECT_TRUE(active(ui->_conformPanel));
    ui->ConformCurrencyExchange();
    EXPECT_EQ(coins(), 6000 - give);
    EXPECT_EQ(gems(), get);
    EXPECT_EQ(OnDisk(currency->_gemsPref), get);
    EXPECT_EQ(OnDisk(currency->_coinsPref), 6000 - give);
    EXPECT_FALSE(active(ui->_exchangeShopPanel));
    EXPECT_FALSE(active(ui->_conformPanel));
    EXPECT_TRUE(active(ui->_purchaseSuccess));
  }
}

// 900 coins do not cover the 1000 row, so no confirmation opens. The warning is still up at 2.9 s
// and gone at 3.1 s.
TEST_F(InPlayShopTest, TooFewCoinsShowTheWarningForThreeSecondsAndChangeNothing) {
  Balances(900, 3);
  ui->ExchageCurrency(1000);
  EXPECT_TRUE(active(ui->_notEnoughCoins));
  EXPECT_FALSE(active(ui->_conformPanel));
  app.seconds(2.9);
  EXPECT_TRUE(active(ui->_notEnoughCoins));
  app.seconds(0.2);
  EXPECT_FALSE(active(ui->_notEnoughCoins));
  EXPECT_EQ(coins(), 900);
  EXPECT_EQ(gems(), 3);
}

TEST_F(InPlayShopTest, AnExchangeConfirmedWithoutTheCoinsShowsTheWarningNotASuccess) {
  Balances(1200, 0);
  ui->OpenExchangeShop();
  ui->ExchageCurrency(1000);
  ASSERT_TRUE(active(ui->_conformPanel));
  // Leaves 700 coins after the 1000 row was accepted, so the confirmation has to notice the
  // shortage itself.
  currency->SubtractCoins(500);
  ui->ConformCurrencyExchange();
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(gems(), 0);
  EXPECT_FALSE(active(ui->_purchaseSuccess));
  EXPECT_TRUE(active(ui->_notEnoughCoins));
  EXPECT_FALSE(active(ui->_conformPanel));
}

TEST_F(InPlayShopTest, AnAmountTheExchangeDoesNotOfferIsRefusedNotShownWithTheLastText) {
  Balances(9000, 0);
  ui->ExchageCurrency(1875);
  // Closed by hand after a valid row, so that if the panel is open below, the unknown amount
  // opened it.
  SetActive(ui->_conformPanel, false);
  ui->ExchageCurrency(1234);
  EXPECT_FALSE(active(ui->_conformPanel));
  EXPECT_TRUE(app.log().contains("ExchageCurrency: the exchange has no row for 1234 coins"));
  // Puts the unknown amount past the first check; the confirmation must refuse it too and leave
  // both balances alone.
  ui->_currentExchangeable = 1234;
  ui->ConformCurrencyExchange();
  EXPECT_EQ(coins(), 9000);
  EXPECT_EQ(gems(), 0);
  EXPECT_FALSE(active(ui->_purchaseSuccess));
}

}  // namespace
}  // namespace gs
