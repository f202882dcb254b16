#include <gtest/gtest.h>

#include <climits>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "progression/StoredProgressCheck.h"

namespace gs {
namespace {

TEST(StoredProgressCheckTest, OutOfRangeValuesAreClampedWithOneLineEachAndTheRestLeftAlone) {
  TestApp app;
  const std::pair<const char*, int> bad[] = {
      {"Coins", -5}, {"Crystals", INT_MIN}, {"coins", -2147483521}, {"Xp", -1},
      {"XpLevel", 0}, {"Best", -3}, {"lvlunlock0", -7},
  };
  for (const auto& [key, value] : bad) Prefs::SetInt(key, value);
  Prefs::SetInt("lvlunlock1", 4);
  Prefs::SetInt("RageAbility", -2);  // reads as no charges: the game handles it, so it stays
  Prefs::Save();
  app.log().clear();

  EXPECT_EQ(ClampStoredProgress(), 7);
  for (const auto& [key, value] : bad) {
    const int least = std::string(key) == "XpLevel" || std::string(key) == "lvlunlock0" ? 1 : 0;
    EXPECT_EQ(Prefs::GetInt(key), least) << key;
    EXPECT_EQ(app.log().count(std::string("Settings: \"") + key + "\" held " + std::to_string(value)), 1) << key;
  }
  EXPECT_EQ(Prefs::GetInt("lvlunlock1"), 4);
  EXPECT_EQ(Prefs::GetInt("RageAbility"), -2);
  EXPECT_EQ(app.log().lines().size(), 7u);
  EXPECT_EQ(app.store().pendingCount(), 7u) << "only the corrected keys are written";

  app.log().clear();
  EXPECT_EQ(ClampStoredProgress(), 0) << "nothing left to correct";
  EXPECT_TRUE(app.log().lines().empty());
}

TEST(StoredProgressCheckTest, AbsentKeysStayAbsent) {
  TestApp app;
  EXPECT_EQ(ClampStoredProgress(), 0);
  EXPECT_FALSE(Prefs::HasKey("XpLevel"));
  EXPECT_FALSE(Prefs::HasKey("Coins"));
}

}  // namespace
}  // namespace gs
