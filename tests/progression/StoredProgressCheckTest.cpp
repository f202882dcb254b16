/*
 * Plants out-of-range progress in Prefs, runs ClampStoredProgress and compares the stored values,
 * the returned count, the log and the number of pending writes. Limits that depend on the game's
 * content are passed in as ranges; without them the selections are left alone. A second run must
 * find nothing to correct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "progression/StoredProgressCheck.h"

namespace gs {
namespace {

TEST(StoredProgressCheckTest, OutOfRangeValuesAreClampedWithOneLineEachAndTheRestLeftAlone) {
  TestApp app;
  struct Bad {
    const char* key;
    int stored, fixed;
  };
  // A row whose two numbers are equal must stay untouched and unlogged. Selections are indexes
  // from 0, so 3 creatures allow at most 2 and 4 avatars at most 3.
  const Bad bad[] = {
      {"Coins", -5, 0},          {"Crystals", INT_MIN, 0},  {"coins", -2147483521, 0}, {"Xp", -1, 0},
      {"XpLevel", 0, 1},         {"Best", -3, 0},           {"lvlunlock0", -7, 1},     {"RageAbility", -2, 0},
      {"BeamAbility", INT_MIN, 0}, {"speedbottles", -1, 0}, {"dmgbottles", -9, 0},     {"hasFreeSpin", 7, 1},
      {"hasFreeSpin_", 0, 0},    // not a key of ours: left alone
      // Selections against the content: faction 1 has 3 creatures, 5 skins, 4 avatars.
      {"SelectedPlayer", 3, 2},  {"selectedSkin", -1, 0},   {"SelectedAvatar", 40, 3},
  };
  // The faction picks which creature count applies, here the 3 of faction 1.
  Prefs::SetInt("_playerType", 1);
  for (const Bad& b : bad) Prefs::SetInt(b.key, b.stored);
  Prefs::SetInt("lvlunlock1", 4);
  Prefs::SetInt("hasFreeSpin_", 0);
  // Empties the pending writes, so that the count checked further down holds only what the
  // clamping wrote.
  ASSERT_TRUE(app.store().Flush());
  app.log().clear();

  SelectionRanges ranges;
  ranges.creatures[0] = 9;
  ranges.creatures[1] = 3;
  ranges.skins = 5;
  ranges.avatars = 4;
  // 15 of the 16 rows; the key with the trailing underscore is the exception.
  const int changed = static_cast<int>(std::count_if(std::begin(bad), std::end(bad), [](const Bad& b) { return b.stored != b.fixed; }));
  EXPECT_EQ(ClampStoredProgress(&ranges), changed);
  for (const Bad& b : bad) {
    EXPECT_EQ(Prefs::GetInt(b.key), b.fixed) << b.key;
    if (b.stored != b.fixed) {
      EXPECT_EQ(app.log().count(std::string("Settings: \"") + b.key + "\" held " + std::to_string(b.stored) + ", "), 1)
          << b.key;
    }
  }
  EXPECT_EQ(Prefs::GetInt("lvlunlock1"), 4);
  EXPECT_EQ(app.log().lines().size(), static_cast<size_t>(changed));
  EXPECT_TRUE(app.log().contains("\"SelectedAvatar\" held 40, above 3; set to 3"));
  EXPECT_EQ(app.store().pendingCount(), static_cast<size_t>(changed)) << "only the corrected keys are written";

  app.log().clear();
  EXPECT_EQ(ClampStoredProgress(&ranges), 0) << "nothing left to correct";
  EXPECT_TRUE(app.log().lines().empty());
  Prefs::SetInt("_playerType", 0);
  // The last valid index of faction 0's 9 creatures; under faction 1 it would be cut to 2.
  Prefs::SetInt("SelectedPlayer", 8);
  EXPECT_EQ(ClampStoredProgress(&ranges), 0) << "faction 0's roster is larger";
  EXPECT_EQ(ClampStoredProgress(), 0) << "without the content the selections are not judged";
}

TEST(StoredProgressCheckTest, AbsentKeysStayAbsent) {
  TestApp app;
  EXPECT_EQ(ClampStoredProgress(), 0);
  // The lowest level is 1, so a check that took a missing key for 0 would have written one here.
  EXPECT_FALSE(Prefs::HasKey("XpLevel"));
  EXPECT_FALSE(Prefs::HasKey("Coins"));
}

}  // namespace
}  // namespace gs
