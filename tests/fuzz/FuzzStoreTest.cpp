/*
 * Opens the settings store over a valid database damaged in one way at a time, and checks that a
 * value saved afterwards survives reopening. The valid file is written first, broken in place and
 * snapshotted, and only then opened, because opening may move it. A second test feeds out-of-range
 * progress through Prefs and checks the clamp.
 */
#include <gtest/gtest.h>

#include "fuzz/MutationCorpus.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "progression/StoredProgressCheck.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

void WriteValidStore(const fs::path& db) {
  SettingsStore s(db);
  s.SetInt("coins", 1200);
  s.SetInt("Xp", 90);
  s.SetInt("XpLevel", 3);
  s.SetInt("lvlunlock0", 5);
  s.SetString("PlayerName", "Stomper");
  // The trailing number keeps the 200 keys distinct (13 gives "Cars31x13"), and the rows give cuts
  // and byte flips something to hit.
  for (int i = 0; i < 200; ++i) s.SetInt("Cars" + std::to_string(i % 10) + std::to_string(i % 2) + "x" + std::to_string(i), i);
  ASSERT_TRUE(s.Flush());
}

// Whatever the file holds, the game starts: either it reads the store, or it moves the file
// aside untouched and starts empty. Either way what it saves next is there the run after.
TEST(FuzzStore, EveryDamagedStoreIsReadOrSetAsideAndTheNextSaveHolds) {
  const std::vector<fuzz::StoreMutation> corpus = fuzz::StoreCorpus();
  int setAside = 0, read = 0, unusable = 0;
  for (const fuzz::StoreMutation& m : corpus) {
    SCOPED_TRACE(m.name);
    test::TempDir dir;
    const fs::path db = dir / "prefs.db";
    WriteValidStore(db);
    m.apply(db);
    std::error_code ec;
    // The folder and the link loop have no bytes to read, so they leave this empty; the error_code
    // overload keeps the loop from throwing.
    const std::string damaged = fs::is_regular_file(db, ec) ? test::ReadFile(db) : std::string();
    Log::Capture log;
    {
      // The inner scope closes this store before the second one opens the same path.
      SettingsStore store(db);
      if (!store.movedAsidePath().empty()) {
        ++setAside;
        EXPECT_EQ(test::ReadFile(store.movedAsidePath()), damaged) << "moved aside exactly as found";
        EXPECT_FALSE(store.HasKey("coins"));
      } else if (store.canSave()) {
        ++read;
      }
      store.SetInt("probe", 42);
      if (!store.Flush()) {
        ++unusable;
        // symlink_status judges the link itself, so a loop is not followed.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(db, ec))) << "only a non-file may refuse a save";
        EXPECT_GE(log.count("SettingsStore"), 1) << "said why";
        continue;
      }
    }
    SettingsStore again(db);
    EXPECT_EQ(again.GetInt("probe"), 42);
    EXPECT_TRUE(again.movedAsidePath().empty()) << "what we wrote is ours";
  }
  std::printf("store corpus: %zu mutations, %d read, %d set aside, %d unusable paths\n", corpus.size(), read,
              setAside, unusable);
}

TEST(FuzzStore, ValuesNoPlayCanProduceAreBroughtBackInRange) {
  TestApp app;
  Prefs::SetInt("coins", -2147483521);
  Prefs::SetInt("XpLevel", 0);
  Prefs::SetInt("Xp", -50);
  ClampStoredProgress();
  EXPECT_EQ(Prefs::GetInt("coins"), 0);
  EXPECT_EQ(Prefs::GetInt("XpLevel"), 1);
  EXPECT_EQ(Prefs::GetInt("Xp"), 0);
}

}  // namespace
}  // namespace gs
