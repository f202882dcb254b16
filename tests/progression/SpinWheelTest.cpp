/*
 * Checks the prize wheel and the manager that decides when a free spin is offered. Two kinds of
 * time are at work: the wheel turns with the app's frames, while the free spin recharges on a fake
 * wall clock that stands still until a test moves it. Prizes, coins and the free-spin state are
 * kept in Prefs, where the tests both plant values and read results. A test that needs the manager
 * builds the wheel first, since the manager is handed a pointer to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/Keys.h"
#include "support/TestApp.h"
#include "engine/hub/WallClock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/SpinManager.h"
#include "progression/SpinWheel.h"

namespace gs {
namespace {

// One tick is 100 ns, so 20'500 times this is 20.5 seconds.
constexpr uint64_t kTicksPerMs = 10'000;

// A wheel of prizes with the given weights, a currency store keeping coins under "coins",
// and the spin buttons, on a fake wall clock.
class SpinWheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the fixture's field at each call, so changing now is all it takes to move
    // the wall clock.
    WallClock::SetSource([this] { return now; });
    GameObject* bank = GameObject::Create("Currency");
    currency = bank->AddComponent<CurrencyManager>();
    // Set before SetDefaults, so that the starting coins go under the key the tests read and
    // write.
    currency->_coinsPref = Keys::CoinsFixed;
    currency->SetDefaults(500, 50);
  }
  // Prize i is named P followed by i, is worth 10 * (i + 1) and pays into its own key, so index 1
  // is "20 P1" under prize1. Texts and sprites are added in step with the prizes, so one index
  // serves all three lists.
  SpinWheel* Wheel(std::vector<int> weights) {
    GameObject* g = GameObject::Create("Wheel", nullptr, false);
    wheel = g->AddComponent<SpinWheel>();
    for (size_t i = 0; i < weights.size(); ++i) {
      Tovi_Reward r;
      r._name = "P" + std::to_string(i);
      r.value = 10 * static_cast<int>(i + 1);
      r.prefsValue = "prize" + std::to_string(i);
      r.priority = weights[i];
      wheel->prize.push_back(r);
      wheel->_rewardTexts.push_back(GameObject::Create("t")->AddComponent<Text>());
      wheel->_rewardSprites.push_back(GameObject::Create("s")->AddComponent<Image>());
    }
    wheel->animationCurves.push_back({{{0, 0}, {0.5f, 0.8f}, {1, 1}}});
    wheel->rewardPanel = GameObject::Create("notice", nullptr, false);
    wheel->rewardPaneltext = GameObject::Create("noticeText")->AddComponent<Text>();
    wheel->notEnoughCoins = GameObject::Create("broke", nullptr, false);
    g->SetActive(true);
    app.frames(1);
    return wheel;
  }
  // Wheel must have run before this, because the manager takes the pointer it left in the fixture.
  // Keys the manager should find at its start have to be stored earlier too.
  SpinManager* Manager() {
    GameObject* g = GameObject::Create("Spin", nullptr, false);
    spin = g->AddComponent<SpinManager>();
    spin->TimeToOpen = 60'000;  // one minute
    spin->FreeSpinBtn = GameObject::Create("free");
    spin->SpinBtn = GameObject::Create("paid");
    spin->AdSpinBtn = GameObject::Create("ad");
    spin->timeText = GameObject::Create("time")->AddComponent<Text>();
    spin->MainTimeTxt = GameObject::Create("main")->AddComponent<Text>();
    spin->_spinWheel = wheel;
    g->SetActive(true);
    app.frames(1);
    return spin;
  }
  // Runs a whole spin; returns the prize index it stopped on.
  int SpinOnce(bool paid) {
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns int. The 13 seconds outlast a spin.
    EXPECT_TRUE(wheel->Spin(paid));
    app.seconds(13);
    EXPECT_FALSE(wheel->isSpinning());
    return wheel->currentItem();
  }

  TestApp app;
  uint64_t now = 638'000'000'000'000'000ULL;  // some day in the 2020s
  CurrencyManager* currency = nullptr;
  SpinWheel* wheel = nullptr;
  SpinManager* spin = nullptr;
};

TEST_F(SpinWheelTest, PrizesComeUpByWeightAndTheWheelStopsOnTheOneDrawn) {
  // Five prizes give 360 / 5 = 72 degrees each. The weights total 275, so 60 draws in proportion
  // bring about 22 of prize 0 and 5 of prize 4.
  Wheel({100, 100, 50, 0, 25});
  EXPECT_FLOAT_EQ(wheel->segmentAngle(), 72);
  EXPECT_EQ(wheel->_rewardTexts[1]->text, "20 P1");
  std::map<int, int> seen;
  for (int n = 0; n < 60; ++n) {
    const int item = SpinOnce(false);
    ++seen[item];
    // Splits the angle into whole turns and a resting place: 1368 degrees, for example, is 3 turns
    // and 288, which is 4 * 72 and so prize 4.
    const float rest = std::fmod(wheel->angle(), 360.0f);
    ASSERT_NEAR(rest, 72.0f * static_cast<float>(item), 0.01f) << "prize " << item;
    const int turns = static_cast<int>(std::lround((wheel->angle() - rest) / 360.0f));
    ASSERT_GE(turns, 3);
  }
  // Uses count because the index operator would insert an entry for prize 3.
  EXPECT_EQ(seen.count(3), 0u) << "a weight of 0 never comes up";
  EXPECT_GT(seen[4], 0) << "the last prize is drawn too";
  EXPECT_GT(seen[0], seen[4]);
  EXPECT_TRUE(wheel->rewardPanel->activeSelf()) << "the prize notice stays up";
}

TEST_F(SpinWheelTest, APrizePaysIntoItsKeyOrItsCurrency) {
  // With a weight of 0 on the first prize only the second can come up, so the outcome of each spin
  // is known.
  Wheel({0, 100});
  // The currency store's own key, so the 20 must show up in its balance.
  wheel->prize[1].prefsValue = Keys::CoinsFixed;
  const int coins = currency->GetCoins();
  SpinOnce(false);
  EXPECT_EQ(currency->GetCoins(), coins + 20);
  EXPECT_EQ(wheel->rewardPaneltext->text, "20 P1");
  wheel->prize[1].prefsValue = "speedbottles";
  // Without adding, the stored 7 becomes 20 and not 27, and the notice names the prize without its
  // amount.
  wheel->prize[1].addValue = false;
  Prefs::SetInt("speedbottles", 7);
  SpinOnce(false);
  EXPECT_EQ(Prefs::GetInt("speedbottles"), 20) << "a prize that does not add replaces the value";
  EXPECT_EQ(wheel->rewardPaneltext->text, "P1");
}

TEST_F(SpinWheelTest, APaidSpinTakesAHundredCoinsAndWithoutThemDoesNotSpin) {
  Wheel({100});
  // The prize goes to prize0 and not to the coins, so 160 - 100 = 60 shows the price alone.
  Prefs::SetInt(Keys::CoinsFixed, 160);
  SpinOnce(true);
  const int afterPrize = Prefs::GetInt(Keys::CoinsFixed);
  EXPECT_EQ(Prefs::GetInt("prize0"), 10);
  EXPECT_EQ(afterPrize, 60);
  EXPECT_FALSE(wheel->Spin(true)) << "60 coins buy no spin";
  EXPECT_FALSE(wheel->isSpinning());
  EXPECT_TRUE(wheel->notEnoughCoins->activeSelf());
  EXPECT_EQ(Prefs::GetInt(Keys::CoinsFixed), 60);
  // As long as a whole spin, so a prize wrongly on its way would have been paid by now.
  app.seconds(13);
  EXPECT_EQ(Prefs::GetInt("prize0"), 10) << "and pays nothing";
}

TEST_F(SpinWheelTest, TheFreeSpinRechargesOnTheWallClockAndShowsItsCountdown) {
  Wheel({100});
  Manager();
  EXPECT_EQ(spin->MainTimeTxt->text, "SPIN NOW !") << "a first start has a free spin waiting";
  EXPECT_TRUE(spin->FreeSpinBtn->activeSelf());
  spin->UseFreeSpin();
  EXPECT_EQ(Prefs::GetInt(Keys::HasFreeSpin), 0);
  // The time is stored as decimal text, as a tick count of this size does not fit an int.
  EXPECT_EQ(Prefs::GetString(Keys::LastFreeSpinUsed), std::to_string(now));
  EXPECT_FALSE(spin->FreeSpinBtn->activeSelf());
  EXPECT_TRUE(spin->SpinBtn->activeSelf());
  // 39.5 seconds of the minute remain, and the countdown drops the fraction.
  now += 20'500 * kTicksPerMs;
  app.frames(2);
  EXPECT_EQ(spin->timeText->text, "0h 00m 39s");
  // Now 60.5 seconds since the free spin, just past the cool-down.
  now += 40'000 * kTicksPerMs;
  app.frames(2);
  EXPECT_TRUE(spin->FreeSpinBtn->activeSelf()) << "offered again after the cool-down";
  EXPECT_EQ(spin->MainTimeTxt->text, "SPIN NOW !");
}

TEST_F(SpinWheelTest, CountdownTextIsHoursThenTwoDigitMinutesAndSeconds) {
  EXPECT_EQ(SpinManager::CountdownText(2 * 3600 + 5 * 60 + 9), "2h 05m 09s");
  EXPECT_EQ(SpinManager::CountdownText(59), "0h 00m 59s");
  // Hours run on past 24; there is no field for days.
  EXPECT_EQ(SpinManager::CountdownText(30 * 3600), "30h 00m 00s");
}

TEST_F(SpinWheelTest, AFreeSpinPressedWhileTheWheelTurnsIsKept) {
  Wheel({100});
  Manager();
  // Started on the wheel directly, so the manager finds it already turning and must not use up the
  // free spin.
  wheel->Spin(false);
  spin->UseFreeSpin();
  EXPECT_EQ(Prefs::GetInt(Keys::HasFreeSpin), 1);
  EXPECT_TRUE(spin->FreeSpinBtn->activeSelf());
}

TEST_F(SpinWheelTest, AnAdvertisementsFreeSpinIsOfferedOnTheNextStep) {
  Wheel({100});
  Manager();
  spin->UseFreeSpin();
  // Only frames pass here. The wall clock has not moved, so the cool-down is still running
  // although the spin is over.
  app.seconds(13);
  EXPECT_FALSE(spin->FreeSpinBtn->activeSelf());
  Prefs::SetInt(Keys::HasFreeSpin, 1);  // what the reward for watching pays
  app.frames(2);
  EXPECT_TRUE(spin->FreeSpinBtn->activeSelf());
}

TEST_F(SpinWheelTest, AStoredTimeFromTheFutureOrThatIsNoTimeCountsFromNow) {
  struct Case {
    const char* label;
    std::string stored;
  } cases[] = {{"clock set back", std::to_string(now + 3'600'0000000ULL)},
               {"not a number", "yesterday"},
               {"past 64 bits", "99999999999999999999999"}};
  for (const Case& c : cases) {
    Wheel({100});
    // Stored before Manager, which reads it on starting. A time it cannot use is replaced by the
    // current one, so the player waits one full cool-down and no longer.
    Prefs::SetString(Keys::LastFreeSpinUsed, c.stored);
    Prefs::SetInt(Keys::HasFreeSpin, 0);
    Manager();
    EXPECT_EQ(spin->lastFreeSpin(), now) << c.label;
    EXPECT_EQ(Prefs::GetString(Keys::LastFreeSpinUsed), std::to_string(now)) << c.label;
    EXPECT_FALSE(spin->FreeSpinBtn->activeSelf()) << c.label << ": no spin at once";
    app.frames(2);
    EXPECT_FALSE(spin->FreeSpinBtn->activeSelf()) << c.label;
  }
}

}  // namespace
}  // namespace gs
