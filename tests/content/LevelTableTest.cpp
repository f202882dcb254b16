/*
 * Loads the game's own content once through Shipped() and checks its balance: the Career tests run
 * against both careers, the last test against the points table. Work() and Asked() reduce a level
 * to plain numbers, so the tests can demand a trend between levels instead of exact values.
 * Retuning a level is therefore free as long as the trend holds. The tests only read the shared
 * content, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "content/ContentLoader.h"

namespace gs {
namespace {

const GameContent& Shipped() {
  // Built on the first call and kept for the whole process. If loading fails, the failure is
  // recorded in whichever test called first, and later tests get the same empty GameContent
  // without a second attempt.
  static const GameContent c = [] {
    Loaded<GameContent> l = ContentLoader::LoadAll();
    EXPECT_TRUE(l.ok()) << l.error().ToString();
    return l.ok() ? l.value() : GameContent{};
  }();
  return c;
}

// Rough seconds of play each target costs a fresh creature (see docs/content.md).
double Work(const LevelDef& l) {
  // Five cars and two buildings make 2.0 * 5 + 4.0 * 2 = 18 seconds. The level to reach adds
  // nothing here, although Asked() does count it.
  return 2.0 * l._carsToDestroy + 4.0 * l._buildingsToDestroy + 1.5 * l._pepoleToEat + 1.5 * l._BikesToDestroy +
         10.0 * l._heliToDestroy + 6.0 * l._tanksToDestroy + 5.0 * l._boatsToDestroy;
}

int Asked(const LevelDef& l) {
  int n = 0;
  // A target of 0 means the level does not ask for it, so only positive targets are counted.
  for (int t : {l._carsToDestroy, l._buildingsToDestroy, l._pepoleToEat, l._BikesToDestroy, l._heliToDestroy,
                l._levelToAchive, l._tanksToDestroy, l._boatsToDestroy})
    n += t > 0 ? 1 : 0;
  return n;
}

class Career : public ::testing::TestWithParam<int> {
protected:
  const std::vector<LevelDef>& levels() const { return Shipped().levels.careers[static_cast<size_t>(GetParam())].levels; }
};

TEST_P(Career, DifficultyRisesAcrossTheThirtyLevels) {
  const auto& ls = levels();
  // Must stop the test on failure, because ls[29] and the last window, levels 26 to 30, are
  // indexed below.
  ASSERT_EQ(ls.size(), 30u);
  EXPECT_LE(Asked(ls[0]), 2) << "the first level teaches with two asks";
  EXPECT_GE(Asked(ls[29]), 6);
  // Pace (work per second of countdown) over five-level windows rises from start to end.
  auto pace = [&](size_t from) {
    // Work and time are summed before dividing, so a long level weighs more in its window than a
    // short one.
    double w = 0, t = 0;
    for (size_t i = from; i < from + 5; ++i) w += Work(ls[i]), t += ls[i].LevelTime;
    return w / t;
  };
  // The windows do not overlap: levels 6-10 are compared with 1-5, and so on up to 26-30 with
  // 21-25.
  for (size_t from = 5; from <= 25; from += 5) EXPECT_GT(pace(from), pace(from - 5)) << "levels " << from + 1;
  EXPECT_GT(pace(25), 3 * pace(0));
  // Single levels may ease off, but not by 40% or more: after a level with a work of 100, 61
  // passes and 60 fails.
  for (size_t i = 1; i < ls.size(); ++i) EXPECT_GT(Work(ls[i]), 0.6 * Work(ls[i - 1])) << "no cliff at level " << i + 1;
  EXPECT_GE(ls[0].LevelTime, 90);
  EXPECT_GT(ls[29].LevelTime, ls[0].LevelTime);
}

TEST_P(Career, BossesCanBeOutgrownAndStandApart) {
  int bossLevels = 0;
  for (size_t i = 0; i < levels().size(); ++i) {
    const LevelDef& l = levels()[i];
    SCOPED_TRACE("level " + std::to_string(i + 1));
    // Because both lists must be equally long, testing one of them for emptiness below is enough
    // to skip a level without bosses.
    EXPECT_EQ(l.PlunkBoses.size(), l.VantorBoses.size()) << "either faction meets as many bosses";
    if (l.PlunkBoses.empty()) continue;
    ++bossLevels;
    for (const auto* list : {&l.PlunkBoses, &l.VantorBoses})
      for (const BossDef& b : *list) EXPECT_LT(b.level, l._levelToAchive) << "reaching the target level beats the boss";
  }
  EXPECT_GE(bossLevels, 6);
}

TEST_P(Career, PrizesGrowAndMilestonesPayCrystals) {
  int lastCoins = 0;
  for (size_t i = 0; i < levels().size(); ++i) {
    const LevelDef& l = levels()[i];
    ASSERT_TRUE(l.HasReward);
    const auto coins = std::find_if(l.prizes.begin(), l.prizes.end(), [](const PrizeDef& p) { return p.prefsValue == "Coins"; });
    // Ends the test when there is no coin prize, since the iterator is dereferenced next.
    ASSERT_NE(coins, l.prizes.end()) << "level " << i + 1;
    EXPECT_GT(coins->value, lastCoins);
    lastCoins = coins->value;
    const bool crystals = std::any_of(l.prizes.begin(), l.prizes.end(), [](const PrizeDef& p) { return p.prefsValue == "Crystals"; });
    // Checked both ways: levels 5, 10, 15 and so on must pay crystals, and the others must not.
    EXPECT_EQ(crystals, (i + 1) % 5 == 0) << "level " << i + 1;
  }
}

TEST_P(Career, TheCareerWalksThroughTheRoster) {
  std::set<int> played;
  std::set<std::string> titles;
  for (size_t i = 0; i < levels().size(); ++i) {
    if (i > 0) {
      // The same creature may stay for several levels, but the number never goes back down.
      EXPECT_GE(levels()[i]._characterToSpawn, levels()[i - 1]._characterToSpawn);
    }
    played.insert(levels()[i]._characterToSpawn);
    EXPECT_TRUE(titles.insert(levels()[i].LevelTitle).second) << levels()[i].LevelTitle;
  }
  EXPECT_GE(played.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Career, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("Vantor") : std::string("ZorboPlunk"); });

TEST(PointsTableTest, ThresholdsRiseAndOutlastEverythingTheCityCanPay) {
  const GameContent& c = Shipped();
  const std::vector<int>& t = c.points.pointslevel;
  for (size_t i = 1; i < t.size(); ++i) ASSERT_GT(t[i], t[i - 1]) << "entry " << i;
  // The first level-up comes from a house and a few cars.
  EXPECT_LE(t[0], 45);
  // The highest level that any target or boss in either career uses; the table has to reach beyond
  // it.
  int highest = 0;
  for (const CareerList& career : c.levels.careers)
    for (const LevelDef& l : career.levels) {
      highest = std::max(highest, l._levelToAchive);
      for (const auto* list : {&l.PlunkBoses, &l.VantorBoses})
        for (const BossDef& b : *list) highest = std::max(highest, b.level);
    }
  EXPECT_GT(c.points.MaxLevel(), highest);
  // Wrecking the whole city twice over, with civilians and rival kills on top, still
  // leaves the table unfinished.
  EXPECT_GT(static_cast<int64_t>(t.back()), 2 * c.cityLayout.TotalHitPoints() + 10000);
}

}  // namespace
}  // namespace gs
