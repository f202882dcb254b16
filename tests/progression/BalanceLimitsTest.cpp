/*
 * Drives rewards, purchases and prizes against balances that sit at or near the ends of the int
 * range. Each table row stores its starting values in Prefs, runs one action on the active fixture
 * and names the values that must be stored afterwards. The rows cover the currency methods, the
 * level rewards of the ui and the prizes of a level checker, so they all meet in the same stored
 * keys.
 */
#include <climits>
#include <functional>

#include "core/Tovi_Reward.h"
#include "play/PlayFixture.h"
#include "progression/MenuSelection.h"

namespace gs {
namespace {

// Balances and experience near the integer limits: every way the game adds to or takes
// from a stored value stops at the limit instead of wrapping (which UBSan would abort on).
class BalanceLimitsTest;

// One row: the stored values before, the action, and the stored values after. The action takes the
// test by reference, for which the forward declaration above is enough.
struct LimitCase {
  const char* label;
  std::vector<std::pair<const char*, int>> before;
  std::function<void(BalanceLimitsTest&)> act;
  std::vector<std::pair<const char*, int>> after;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.label; }

// The table's lambdas are not members of the class, so the using declarations make the fixture's
// protected members public for them.
class BalanceLimitsTest : public test::PlayFixture, public ::testing::WithParamInterface<LimitCase> {
 public:
  using PlayFixture::app;
  using PlayFixture::currency;
  using PlayFixture::ui;
};

// Defined after the class because the lambdas use its members. The first row would pass the top by
// 990, and the negative price would end at INT_MAX + 4; a refused subtraction must leave the
// balance untouched.
const LimitCase kLimits[] = {
    {"CoinsAddStopsAtTheTop", {{"coins", INT_MAX - 10}}, [](BalanceLimitsTest& f) { f.currency->AddCoins(1000); },
     {{"coins", INT_MAX}}},
    {"CrystalsAddStopsAtTheTop", {{"Crystals", INT_MAX}}, [](BalanceLimitsTest& f) { f.currency->AddGems(1); },
     {{"Crystals", INT_MAX}}},
    {"SubtractingANegativePriceStopsAtTheTop", {{"coins", INT_MAX - 1}},
     [](BalanceLimitsTest& f) { EXPECT_TRUE(f.currency->SubtractCoins(-5)); }, {{"coins", INT_MAX}}},
    {"SubtractBelowTheBottomIsRefused", {{"Crystals", INT_MIN}},
     [](BalanceLimitsTest& f) { EXPECT_FALSE(f.currency->SubtractGems(1)); }, {{"Crystals", INT_MIN}}},
    {"SubtractTheLargestPriceFromASmallBalanceIsRefused", {{"coins", 10}},
     [](BalanceLimitsTest& f) { EXPECT_FALSE(f.currency->SubtractCoins(INT_MAX)); }, {{"coins", 10}}},
    {"SubtractAllOfTheLargestBalance", {{"Crystals", INT_MAX}},
     [](BalanceLimitsTest& f) { EXPECT_TRUE(f.currency->SubtractGems(INT_MAX)); }, {{"Crystals", 0}}},
    {"WonLevelAtTheTop", {{"coins", INT_MAX - 5}, {"Xp", INT_MAX - 10}},
     [](BalanceLimitsTest& f) {
       // The reward reads this static number, so it is set first. To fill both gaps, level 30 has
       // to pay at least 5 coins and 10 experience.
       LevelSelManager::levelNumber = 30;
       f.ui->LevelCompReward();
     },
     {{"coins", INT_MAX}, {"Xp", INT_MAX}}},
    {"FailedLevelAtTheTop", {{"coins", INT_MAX}, {"Xp", INT_MAX}}, [](BalanceLimitsTest& f) { f.ui->LvlFailReward(); },
     {{"coins", INT_MAX}, {"Xp", INT_MAX}}},
    {"TripledRewardAtTheTop", {{"coins", INT_MAX - 50}},
     [](BalanceLimitsTest& f) {
       // The failed level pays first and is then tripled. The balance is read 2.1 s later, and the
       // payments together must cover the gap of 50.
       f.ui->LvlFailReward();
       f.ui->Reward3x();
       f.app.seconds(2.1);
     },
     {{"coins", INT_MAX}}},
    {"HugeFixedRewardIsStillCapped", {{"coins", 0}},
     [](BalanceLimitsTest& f) {
       // The 10000 limits the reward, not the balance: WonLevelAtTheTop ends far above it.
       f.ui->FixedReward = INT_MAX;
       LevelSelManager::levelNumber = 30;
       f.ui->LevelCompReward();
     },
     {{"coins", 10000}}},
    {"PrizeAtTheTop", {{"Crystals", INT_MAX - 99}},
     [](BalanceLimitsTest&) {
       GameObject* lvl = GameObject::Create("Level", nullptr, false);
       auto* c = lvl->AddComponent<LevelObjChecker>();
       Tovi_Reward prize;
       prize.value = 100;
       prize.prefsValue = "Crystals";
       // The first prize would land at INT_MAX + 1, and the second meets a balance that is already
       // full.
       c->prizes = {prize, prize};
       c->GiveLevelRewards();
     },
     {{"Crystals", INT_MAX}}},
};

TEST_P(BalanceLimitsTest, StaysAtTheLimit) {
  const LimitCase& c = GetParam();
  Activate();
  // Stored after activation, so that nothing written while the scene starts can replace the row's
  // values.
  for (const auto& [key, value] : c.before) Prefs::SetInt(key, value);
  c.act(*this);
  for (const auto& [key, value] : c.after) EXPECT_EQ(Prefs::GetInt(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Table, BalanceLimitsTest, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
