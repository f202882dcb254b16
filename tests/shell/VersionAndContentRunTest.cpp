/*
 * Runs the built program as a child process and judges it from outside by exit code, standard
 * output, standard error and the log it writes. Runs that start the game get a data folder inside
 * a temporary folder, so logs and settings from one run do not reach another. Expected paths are
 * built from that same folder, because the messages must name the exact path given.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/diag/BuildInfo.h"
#include "support/LogStamps.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

TEST(VersionRunTest, VersionPrintsTheBuildAndTheLogOpensWithTheSameLine) {
  const auto v = test::RunProcess(GS_BINARY, {"--version"});
  EXPECT_EQ(v.exitCode, 0) << v.err;
  EXPECT_EQ(v.out, BuildInfo::Line() + "\n");
  EXPECT_TRUE(v.err.empty()) << v.err;
  // Comparing with BuildInfo::Line() alone would accept whatever text it returns; the pattern also
  // fixes its shape, such as "Gigastomp 1.2 (commit 0123456789ab-dirty, Debug build)".
  EXPECT_TRUE(std::regex_match(v.out, std::regex(R"(Gigastomp \d+(\.\d+)+ \(commit ([0-9a-f]{12}(-dirty)?|unknown), \w+ build\)\n)")))
      << v.out;

  test::TempDir dir;
  const auto run = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.5", "--data-dir", dir.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string log = test::ReadFile(dir / "log.txt");
  const std::string first = log.substr(0, log.find('\n'));
  EXPECT_TRUE(test::StartsWithLogStamp(first)) << first;
  EXPECT_EQ(test::WithoutLogStamps(first), BuildInfo::Line());
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(test::StartsWithLogStamp(line)) << line;
}

TEST(ContentRunTest, TheVariableNamesTheContentFolderAndABadOneExitsTwo) {
  test::TempDir dir;
  fs::copy(GS_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
  const auto good = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.2", "--data-dir", (dir / "a").string()},
                                     {"GIGASTOMP_CONTENT=" + (dir / "content").string()});
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_NE(good.err.find("Content from " + (dir / "content").string() + " (GIGASTOMP_CONTENT)"), std::string::npos)
      << good.err;

  // The variable still names the copied folder while the flag names the source folder, so the path
  // in the message shows which of the two won.
  const auto flag = test::RunProcess(
      GS_BINARY, {"--headless", "--seconds", "0.2", "--content", GS_CONTENT_DIR, "--data-dir", (dir / "b").string()},
      {"GIGASTOMP_CONTENT=" + (dir / "content").string()});
  EXPECT_EQ(flag.exitCode, 0) << flag.err;
  EXPECT_NE(flag.err.find(std::string("Content from ") + GS_CONTENT_DIR + " (--content)"), std::string::npos)
      << "the flag comes first: " << flag.err;

  // "nowhere" is never created, so the run has to stop with exit code 2 and explain itself on
  // standard error only.
  const auto bad = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.2", "--data-dir", (dir / "c").string()},
                                    {"GIGASTOMP_CONTENT=" + (dir / "nowhere").string()});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("gigastomp: GIGASTOMP_CONTENT: '" + (dir / "nowhere").string() + "' is not a folder"),
            std::string::npos)
      << bad.err;
  EXPECT_TRUE(bad.out.empty());
}

}  // namespace
}  // namespace gs
