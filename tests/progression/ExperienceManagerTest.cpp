#include <gtest/gtest.h>

#include "engine/ui/StringTable.h"

#include <limits>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ExperienceManager.h"

namespace gs {
namespace {

// The experience panel with its texts, bar and notice; it does its work on its first frame.
class ExperienceTest : public ::testing::Test {
 protected:
  // Builds a new panel at each call and points xp and notice at it; an earlier panel stays in the
  // scene. The parts are wired while it is inactive, before the manager can use them.
  ExperienceManager* Show() {
    GameObject* panel = GameObject::Create("XpPanel", nullptr, false);
    xp = panel->AddComponent<ExperienceManager>();
    auto text = [&](const char* n) { return GameObject::Create(n, &panel->transform())->AddComponent<Text>(); };
    xp->xpText = text("Xp");
    xp->xpNeededText = text("Needed");
    xp->xpLevelText = text("Rank");
    xp->xpLevelNumberText = text("Level");
    xp->xpFillBar = GameObject::Create("Bar", &panel->transform())->AddComponent<Image>();
    // Starts inactive, so an active notice can only come from the manager's work.
    notice = GameObject::Create("RankAchieved", &panel->transform(), false);
    xp->RankAchieved = notice;
    panel->SetActive(true);
    app.frames(1);
    return xp;
  }
  void Stored(int level, int points) {
    Prefs::SetInt("XpLevel", level);
    Prefs::SetInt("Xp", points);
  }
  TestApp app;
  ExperienceManager* xp = nullptr;
  GameObject* notice = nullptr;
};

// Level 1 needs 100 and level 2 needs 150, so 250 points end at level 3 with 0 left. The row at
// level 9 gains no level and still shows a notice, because its rank has not been announced before.
// The 1149 and 2049 rows are one point short of their levels' needs.
TEST_F(ExperienceTest, LevelUpsRankAndNoticeByStoredPoints) {
  struct Case {
    int level, points;
    int level_after, points_after;
    const char* rank;
    bool notice;
  };
  const Case cases[] = {
      {1, 99, 1, 99, "Unranked", false},   // short of the 100 level 1 needs
      {1, 100, 2, 0, "Bronze 1", true},    // exactly the need is enough
      {1, 250, 3, 0, "Bronze 2", true},    // 100 then 150 in one pass
      {1, 12600, 22, 0, "Challenger 1", true},  // 25 × 21 × 24: every level up to 22
      {9, 10, 9, 10, "Silver 4", true},
      {22, 1149, 22, 1149, "Challenger 1", true},
      {23, 0, 23, 0, "", false},           // above the table: no rank and no notice
      {40, 2049, 40, 2049, "", false},
  };
  for (const Case& c : cases) {
    // Also clears the keys of announced ranks. Without it, the second "Challenger 1" row would
    // find its rank already announced and show no notice.
    Prefs::DeleteAll();  // each case from an empty store
    Stored(c.level, c.points);
    Show();
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.points));
    EXPECT_EQ(Prefs::GetInt("XpLevel", 1), c.level_after);
    EXPECT_EQ(Prefs::GetInt("Xp"), c.points_after);
    EXPECT_EQ(xp->xpLevelText->text, c.rank);
    EXPECT_EQ(xp->xpText->text, std::to_string(c.points_after));
    EXPECT_EQ(xp->xpNeededText->text, std::to_string(50 * c.level_after + 50));
    EXPECT_EQ(xp->xpLevelNumberText->text, std::to_string(c.level_after));
    EXPECT_EQ(notice->activeSelf(), c.notice);
    EXPECT_FALSE(Prefs::HasKey("Unranked")) << "Unranked is never a key";
  }
}

TEST_F(ExperienceTest, LevelUpsReachTheDiskAtOnce) {
  Stored(1, 250);
  Show();
  // Another store on the same file sees the level-ups once the writer has them on disk.
  ASSERT_TRUE(app.store().Flush());
  SettingsStore other(app.dataFolder() / "prefs.db");
  EXPECT_EQ(other.GetInt("XpLevel", 1), 3);
  EXPECT_EQ(other.GetInt("Xp", -1), 0);
  EXPECT_EQ(other.GetInt("Bronze 2", 0), 2);
}

// The largest stored balance pays for thousands of levels; they are all counted in memory
// and reach the store in one save, not one save per level.
TEST_F(ExperienceTest, ThousandsOfLevelUpsAreOneSave) {
  const int most = std::numeric_limits<int>::max();
  Stored(1, most);
  const long before = app.store().saveCount();
  Show();
  EXPECT_EQ(app.store().saveCount(), before + 1);
  // From level 1, reaching level L takes 25 (L - 1)(L + 2) points in all.
  long long level = 1;
  while (25 * level * (level + 3) <= most) ++level;
  const long long rest = most - 25 * (level - 1) * (level + 2);
  EXPECT_EQ(Prefs::GetInt("XpLevel"), level);
  EXPECT_EQ(Prefs::GetInt("Xp"), rest);
  EXPECT_EQ(xp->xpText->text, std::to_string(rest));
  EXPECT_FALSE(notice->activeSelf()) << "far past the ranked levels";
}

TEST_F(ExperienceTest, EachRankNoticeShowsOnlyOnce) {
  Stored(1, 250);
  Show();
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(Prefs::GetInt("Bronze 2"), 2);
  EXPECT_FALSE(Prefs::HasKey("Bronze 1")) << "a rank passed in one pass gets no notice";
  // Switches the first panel off; the checks after the next Show look at the second panel's own
  // notice.
  xp->gameObject()->SetActive(false);
  Show();  // the menu comes up again
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(xp->xpLevelText->text, "Bronze 2");
}

// The rank reads in the player's language; the stored rank key stays the English name.
TEST_F(ExperienceTest, TheRankReadsInTheChosenLanguageAndItsKeyStaysEnglish) {
  const std::filesystem::path strings = std::filesystem::path(GS_CONTENT_DIR) / "strings";
  StringTable::Load(strings, "es");
  Stored(1, 250);
  Show();
  EXPECT_EQ(xp->xpLevelText->text, "Bronce 2");
  EXPECT_EQ(Prefs::GetInt("Bronze 2"), 2);
  StringTable::Load(strings, "en");
}

TEST_F(ExperienceTest, TheBarFillsToTheShareOfTheNeed) {
  Stored(2, 75);  // 75 of 150
  Show();
  // The bar moves in small steps and may pass the target by one of them, hence the tolerance of
  // about 0.01 above; the next check forbids stopping short.
  EXPECT_NEAR(xp->xpFillBar->fillAmount(), 0.5f, 0.0101f);
  EXPECT_GE(xp->xpFillBar->fillAmount(), 0.5f - 1e-4f) << "the fill ends on the first step at or above the target";
}

// Zero and negative levels are worked out as level 1, so the need is 50 × 1 + 50 = 100 and 40
// points fill 0.4 of the bar. The smallest int would overflow if it were multiplied as it stands.
TEST_F(ExperienceTest, DamagedLevelCountsAsLevelOne) {
  for (int damaged : {0, -1, -7, std::numeric_limits<int>::min()}) {
    Prefs::DeleteAll();
    Stored(damaged, 40);
    Show();
    SCOPED_TRACE(damaged);
    EXPECT_EQ(xp->needed(), 100);
    EXPECT_EQ(xp->xpNeededText->text, "100");
    EXPECT_EQ(xp->xpLevelText->text, "Unranked");
    EXPECT_NEAR(xp->xpFillBar->fillAmount(), 0.4f, 0.0101f);
  }
}

TEST_F(ExperienceTest, ArithmeticStopsAtTheIntegerLimit) {
  const int top = std::numeric_limits<int>::max();
  // The need for this level is held at the largest int, so the stored points meet it exactly. One
  // level-up is due: the points drop to 0, which ends the pass, and the level has no room to rise.
  Stored(top, top);
  Show();
  EXPECT_EQ(ExperienceManager::XpNeededFor(top), top);
  EXPECT_EQ(Prefs::GetInt("XpLevel"), top) << "the level holds at the limit instead of wrapping";
  EXPECT_EQ(Prefs::GetInt("Xp"), 0);
  EXPECT_EQ(xp->xpLevelText->text, "");
}

}  // namespace
}  // namespace gs
