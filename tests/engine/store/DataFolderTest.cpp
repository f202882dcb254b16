/*
 * Checks that a data folder has one holder at a time and that a refusal comes with its reason.
 * DataFolder::Open gives back a holder, or an empty result with the message in the string passed
 * in, and the tests pin the wording. The last case goes through whole App objects instead, where a
 * refused folder still leaves an App that can be asked for its error.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, OneHolderAtATimeAndTheLockGoesWithIt) {
  test::TempDir dir;
  std::string error;
  auto first = DataFolder::Open(dir / "data", error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(first->writable());
  EXPECT_TRUE(fs::is_directory(dir / "data")) << "created";

  // The first holder lives in this same process, so the lock must also tell two opens within one
  // process apart.
  std::string second;
  EXPECT_FALSE(DataFolder::Open(dir / "data", second));
  EXPECT_EQ(second, "the data folder " + (dir / "data").string() +
                        " is in use by another running game; close it or pass another --data-dir");

  first.reset();
  EXPECT_TRUE(DataFolder::Open(dir / "data", error)) << "released with its holder: " << error;
}

TEST(DataFolderTest, AFileOrAFolderUnderAFileIsRefusedWithTheReason) {
  test::TempDir dir;
  test::WriteFile(dir / "file", "x");
  std::string error;
  EXPECT_FALSE(DataFolder::Open(dir / "file", error));
  EXPECT_EQ(error, "the data folder " + (dir / "file").string() + " is a file, not a folder");
  EXPECT_FALSE(DataFolder::Open(dir / "file" / "sub", error));
  EXPECT_EQ(error, "the data folder " + (dir / "file" / "sub").string() + " cannot be created: Not a directory");
}

TEST(DataFolderTest, AppsOnTheirOwnFoldersRunSideBySideAndASecondOnOneFolderKeepsOffIt) {
  TestApp a;
  TestApp b;
  EXPECT_TRUE(a.dataFolderError().empty());
  EXPECT_TRUE(b.dataFolderError().empty());

  AppConfig cfg;
  cfg.dataDir = b.dataFolder();
  cfg.echoLog = false;
  {
    // The block ends this App before the log check, so whatever it does on shutdown counts too.
    App second(cfg);
    EXPECT_NE(second.dataFolderError().find("is in use by another running game"), std::string::npos);
    EXPECT_FALSE(second.canSave()) << "its store lives in memory only";
  }
  EXPECT_FALSE(fs::exists(b.dataFolder() / "log.1.txt")) << "the refused App left the holder's log alone";
}

}  // namespace
}  // namespace gs
