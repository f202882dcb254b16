/*
 * Tests the command line at two levels: ParseCommandLine alone, for what can be judged from the
 * arguments, and the built game as a child process, for what needs the content, the disk or a real
 * run. The process tests judge a run by its exit code, its JSON report on stdout, its messages on
 * stderr and the files it leaves. Each uses its own temporary data folder, so runs in different
 * tests do not share saved progress.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"
#include "engine/store/SettingsStore.h"
#include "shell/CommandLine.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

TEST(CommandLineTest, ValidFlags) {
  ParseResult r = ParseCommandLine({"--headless", "--scene", "play", "--mode", "arena", "--level", "3", "--career",
                                    "1", "--creature", "2", "--faction", "0", "--autoplay", "--seconds", "2.5",
                                    "--seed", "77", "--size", "800x600", "--report", "json", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_TRUE(o.headless);
  // The scene name is turned into its index; play is 2, the same number the report gives as
  // sceneIndex.
  EXPECT_EQ(o.StartScene(), 2);
  // Values read through * are present only when their flag was given, so the r.ok() assertion has
  // to come first.
  EXPECT_EQ(*o.mode, "arena");
  EXPECT_EQ(*o.level, 3);
  EXPECT_EQ(*o.career, 1);
  EXPECT_EQ(*o.creature, 2);
  EXPECT_EQ(*o.faction, 0);
  EXPECT_TRUE(o.autoplay);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.seed, 77u);
  // One --size value fills two options: "800x600" is split into 800 and 600.
  EXPECT_EQ(*o.width, 800);
  EXPECT_EQ(*o.height, 600);
  EXPECT_TRUE(o.reportJson);
  EXPECT_EQ(*o.dataDir, "/tmp/x");
}

// Each case gives a fragment that the error must contain, so some name just the flag and the
// refused value and leave the rest of the wording free.
TEST(CommandLineTest, BadInputNamesTheFlag) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // A few rules are easy to miss. After --level, "--headless" is not taken as its value, so the
  // value counts as missing, while "-1" after --seconds is taken and then refused as a number. A
  // lone blank counts as empty, "nan" is no number of seconds, and --at and --screenshot are
  // checked against the other flags.
  const Case cases[] = {
      {{"--bogus"}, "unknown flag '--bogus'"},
      {{"--level"}, "--level: missing value"},
      {{"--level", "zero"}, "--level: 'zero' is not a whole number"},
      {{"--level", "0"}, "--level: '0' is not a whole number from 1"},
      {{"--career", "2"}, "--career: '2'"},
      {{"--scene", "lobby"}, "--scene: 'lobby' is not one of splash, menu, play, robot, robotdemo"},
      {{"--seconds", "-1"}, "--seconds: '-1' is not a positive number"},
      {{"--seconds", "nan"}, "--seconds: 'nan'"},
      {{"--seed", "1.5"}, "--seed: '1.5'"},
      {{"--size", "big"}, "--size: 'big' is not WIDTHxHEIGHT"},
      {{"--report", "xml"}, "--report: 'xml' is not one of json"},
      {{"--at", "3"}, "--at: needs --screenshot FILE"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot: needs the window"},
      {{"--level", "--headless"}, "--level: missing value"},
      {{"--data-dir", ""}, "--data-dir: the value is empty"},
      {{"--log", ""}, "--log: the value is empty"},
      {{"--screenshot", ""}, "--screenshot: the value is empty"},
      {{"--content", " "}, "--content: the value is empty"},
      {{"--level", ""}, "--level: the value is empty"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << "got: " << r.error;
  }
}

TEST(GameBinaryTest, HeadlessRunPrintsOneJsonLineAndExitsZero) {
  test::TempDir dir;
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "2", "--report", "json", "--data-dir",
                                        dir.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  // The first newline must be the last character, which rules out both a second line and a missing
  // line end.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "exactly one line: " << r.out;
  nlohmann::json j = nlohmann::json::parse(r.out);
  // Two seconds at 60 frames a second make 120 frames.
  EXPECT_EQ(j["frames"], 120);
  EXPECT_EQ(j["sceneIndex"], 0) << "two seconds in, the game is still at the splash";
  EXPECT_EQ(j["panel"], "splash");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "log.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

TEST(GameBinaryTest, PlaySceneFlagsHandTheLevelOverAndTheMenuFollowsTheSplash) {
  test::TempDir dir;
  auto play = test::RunProcess(GS_BINARY, {"--headless", "--scene", "play", "--mode", "level", "--level", "2",
                                           "--seconds", "1", "--report", "json", "--data-dir", dir.path().string()});
  ASSERT_EQ(play.exitCode, 0) << play.err;
  nlohmann::json j = nlohmann::json::parse(play.out);
  EXPECT_EQ(j["sceneIndex"], 2);
  EXPECT_EQ(j["level"], 2);
  EXPECT_EQ(j["mode"], "level");
  EXPECT_EQ(j["panel"], "play");

  // A second run on the same data folder, now without --scene: seven seconds take it past the
  // splash to the menu. Level 1 and "Unranked" also show that the short run before it raised
  // neither.
  auto start = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "7", "--report", "json", "--data-dir",
                                            dir.path().string()});
  ASSERT_EQ(start.exitCode, 0) << start.err;
  j = nlohmann::json::parse(start.out);
  EXPECT_EQ(j["scene"], "menu");
  EXPECT_EQ(j["panel"], "main");
  EXPECT_EQ(j["xpLevel"], 1);
  EXPECT_EQ(j["rank"], "Unranked");
  EXPECT_EQ(j["urlsOpened"], nlohmann::json::array());
}

TEST(GameBinaryTest, BadFlagExitsTwoWithAMessage) {
  // A refused flag leaves stdout empty and puts the message on stderr, so a script reading the
  // report never mistakes one for the other.
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--mode", "party"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--mode: 'party'"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

// Refusals that need the content or the file system: the binary says which flag and
// exits 2 before anything is run or saved.
TEST(GameBinaryTest, FlagsTheContentOrTheDiskRefuse) {
  test::TempDir dir;
  // A plain file serves two refusals: as a parent that is not a folder, and as a content path that
  // is not one.
  test::WriteFile(dir.path() / "file", "x");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Level 31 and creature 5 are the first values past the ranges 1-30 and 0-4, so they pin the
  // upper bounds. When no faction is given, the creature is checked against the Vantor roster.
  const Case cases[] = {
      {{"--level", "99999"}, "--level: 99999 is not a level of career 0 (1-30)"},
      {{"--career", "1", "--level", "31"}, "--level: 31 is not a level of career 1 (1-30)"},
      {{"--creature", "1000"}, "--creature: 1000 is not in the Vantor roster (0-4)"},
      {{"--faction", "1", "--creature", "5"}, "--creature: 5 is not in the Zorbo/Plunk roster (0-4)"},
      {{"--data-dir", ""}, "--data-dir: the value is empty"},
      {{"--log", ""}, "--log: the value is empty"},
      {{"--screenshot", ""}, "--screenshot: the value is empty"},
      {{"--screenshot", (dir.path() / "none" / "s.png").string()},
       "--screenshot: the folder '" + (dir.path() / "none").string() + "' does not exist"},
      {{"--screenshot", (dir.path() / "file" / "s.png").string()},
       "--screenshot: the folder '" + (dir.path() / "file").string() + "' does not exist"},
      {{"--screenshot", dir.path().string()}, "--screenshot: '" + dir.path().string() + "' is a folder, not a file name"},
      {{"--content", (dir.path() / "file").string()}, "--content: '" + (dir.path() / "file").string() + "' is not a folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // --screenshot needs the window and is refused together with --headless, so adding --headless
    // to those cases would bring up that error instead of the expected one.
    if (std::find(args.begin(), args.end(), "--screenshot") == args.end()) args.push_back("--headless");
    for (const char* a : {"--seconds", "1", "--report", "json", "--data-dir"}) args.push_back(a);
    // The case with an empty --data-dir ends up with the flag twice; the empty value must be
    // refused even though a good one follows.
    args.push_back((dir.path() / "data").string());
    auto r = test::RunProcess(GS_BINARY, args);
    EXPECT_EQ(r.exitCode, 2) << c.message << "\n" << r.err;
    // The program name in front and the newline behind pin the whole message, not just a part of
    // it.
    EXPECT_NE(r.err.find("gigastomp: " + c.message + "\n"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.message;
    EXPECT_EQ(r.err.find("Scene loaded"), std::string::npos) << c.message;
  }
  // The cases share one data folder, so a single look after the loop covers them all.
  SettingsStore saved(dir.path() / "data" / "prefs.db");
  EXPECT_FALSE(saved.HasKey("ModeToPlay")) << "no hand-over was written or saved";
}

TEST(GameBinaryTest, LogFlagWritesThatFile) {
  test::TempDir dir;
  // The "custom" folder is not made here, so the log can exist afterwards only if the game creates
  // its parent folder too.
  auto log = dir.path() / "custom" / "run.log";
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", dir.path().string(), "--log",
                                        log.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(log));
  // The named file replaces the default log; it is not written in addition to it.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "log.txt"));
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

TEST(CommandLineAdsTest, TheAdNetworkModeIsOneOfSix) {
  for (const char* mode : {"fill", "nofill", "offline", "fail", "skip", "unpaced"}) {
    ParseResult r = ParseCommandLine({"--ads", mode});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.ads, mode);
  }
  // Without the flag the option stays unset; the parser puts no default mode in its place.
  EXPECT_FALSE(ParseCommandLine({}).options.ads);
  // The whole error is compared here, including the order of the modes, so a new mode has to be
  // added to this text as well as to the loop above.
  EXPECT_EQ(ParseCommandLine({"--ads", "sometimes"}).error,
            "--ads: 'sometimes' is not one of fill, nofill, offline, fail, skip, unpaced");
  EXPECT_EQ(ParseCommandLine({"--ads"}).error, "--ads: missing value");
  EXPECT_EQ(ParseCommandLine({"--consent", "yes"}).options.consent, "yes");
  EXPECT_EQ(ParseCommandLine({"--consent", "maybe"}).error, "--consent: 'maybe' is not one of yes, no");
}

TEST(GameBinaryTest, OfflineAdsTheLevelPlaysOnAndTheReportSaysNoneWasShown) {
  test::TempDir dir;
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--scene", "play", "--seconds", "3", "--ads", "offline",
                                        "--report", "json", "--data-dir", dir.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["ads"]["reachable"], false);
  EXPECT_EQ(j["ads"]["held"]["rewarded"], 0);
  EXPECT_EQ(j["ads"]["shown"]["interstitial"], 0);
  // With nothing paid the entry is still there as an empty object, neither null nor left out.
  EXPECT_EQ(j["ads"]["rewardsPaid"], nlohmann::json::object());
  EXPECT_TRUE(j["GameStart"]) << "the level plays on";
}

}  // namespace
}  // namespace gs
