#include <gtest/gtest.h>

#include <cstdlib>

#include "support/RunProcess.h"

namespace gs {
namespace {

// A level played by the bot saves on pickups, in the shop and at its end: none of those
// saves may make the main thread wait on the disk (scripts/check-main-thread-fsync).
TEST(MainThreadSyncTest, PlaySavesWithoutTheMainThreadEverSyncing) {
  if (std::system("strace -qq -o /dev/null true > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is missing or may not trace here";
  auto r = test::RunProcess("/usr/bin/env", {"python3", std::string(GS_SOURCE_DIR) + "/scripts/check-main-thread-fsync",
                                             GS_BINARY, "--seconds", "20"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("0 syncs on the main thread"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace gs
