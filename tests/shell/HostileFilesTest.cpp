// Every file the game opens from outside is treated as hostile: the command line's log, the
// content folder and what it holds. Each case gives one clear line and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Splits at line breaks. A break at the very end adds no empty line, but blank lines in between
// are kept: "a\n\nb\n" gives "a", "" and "b", and an empty text gives nothing. Without a closing
// break the last line runs to the end of the text, and the next start then lies past it, which
// ends the loop.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Polls up to 1000 times with a 10 ms pause, so it gives up after ten seconds at the earliest.
// Callers have to check the result, since running out of time is reported only by the false.
bool WaitForErr(const test::ChildProcess& p, const std::string& piece) {
  for (int i = 0; i < 1000; ++i) {
    if (p.ErrSoFar().find(piece) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A bad flag value has to end the run with code 2 before the data folder is used. This is tried
// twice: with a folder that does not exist yet, and with one that holds the log of an earlier run.
TEST(HostileFilesTest, ARefusedFlagCreatesAndRotatesNothing) {
  test::TempDir dir;
  auto fresh = test::RunProcess(GS_BINARY, {"--headless", "--level", "99999", "--data-dir", (dir / "new").string()});
  EXPECT_EQ(fresh.exitCode, 2) << fresh.err;
  EXPECT_NE(fresh.err.find("--level: 99999"), std::string::npos) << fresh.err;
  EXPECT_FALSE(fs::exists(dir / "new")) << "no data folder for a refused run";

  fs::create_directories(dir / "old");
  // This log is the bait: a rotation would move it to log.1.txt, so its unchanged text and the
  // absence of log.1.txt together show that none took place.
  WriteFile(dir / "old" / "log.txt", "last run\n");
  auto old = test::RunProcess(GS_BINARY, {"--headless", "--creature", "500", "--data-dir", (dir / "old").string()});
  EXPECT_EQ(old.exitCode, 2) << old.err;
  EXPECT_EQ(ReadFile(dir / "old" / "log.txt"), "last run\n");
  EXPECT_FALSE(fs::exists(dir / "old" / "log.1.txt"));
  EXPECT_FALSE(fs::exists(dir / "old" / "prefs.db"));
}

// Two games share one data folder and one named log. The first is given 100000 seconds so that it
// is still running while the second tries to start; the second must leave with code 1, not the 2
// that a refused flag gives.
TEST(HostileFilesTest, ARefusedSecondGameLeavesTheFirstOnesLogAlone) {
  test::TempDir dir;
  const fs::path log = dir / "shared.log";
  test::ChildProcess first(GS_BINARY, {"--headless", "--scene", "play", "--seconds", "100000", "--data-dir",
                                       (dir / "data").string(), "--log", log.string()});
  // The second game may start only after the first is up, or it could be the one that gets the
  // folder. The copy of the log taken next is the base for the comparison further down.
  ASSERT_TRUE(WaitForErr(first, "Scene loaded")) << first.ErrSoFar();
  const std::string before = ReadFile(log);
  ASSERT_NE(before.find("Scene loaded"), std::string::npos);

  auto second = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "1", "--data-dir", (dir / "data").string(),
                                             "--log", log.string()});
  EXPECT_EQ(second.exitCode, 1) << second.err;
  const std::string after = ReadFile(log);
  // Only the first before.size() characters are compared, because the first game is still running
  // and may have added lines since the copy was taken. A log that was cut short fails as well.
  EXPECT_EQ(after.compare(0, before.size(), before), 0) << "the first game's lines are all still there";
  EXPECT_EQ(after.find("in use by another running game"), std::string::npos) << "the second never wrote to it";
  EXPECT_FALSE(fs::exists(dir / "shared.1.log")) << "nor rotated it";
  // The first game is stopped only after the checks on its log, and a SIGTERM has to count as a
  // normal end with code 0.
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait().exitCode, 0);
}

// Refuses log paths for two reasons: the path lies inside the data folder, or it is neither a
// regular file nor a terminal. A real run first fills the data folder, so that there is something
// to damage; the last run shows that log.txt in that same folder is still accepted.
TEST(HostileFilesTest, LogPathsThatAreNotALogFileAreRefusedBeforeAnythingIsTouched) {
  test::TempDir dir;
  const fs::path data = dir / "data";
  {
    // A first run leaves a progress store behind.
    auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // Kept as the reference for each case below. An empty store would make those comparisons prove
  // nothing, hence the check that follows.
  const std::string store = ReadFile(data / "prefs.db");
  ASSERT_FALSE(store.empty());
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directories(dir / "folder");
  struct Case {
    const char* label;
    fs::path log;
    const char* says;
  } cases[] = {
      {"the progress store", data / "prefs.db", "is inside the data folder"},
      {"an older log", data / "log.1.txt", "is inside the data folder"},
      {"a FIFO", dir / "fifo", "is not a regular file or a terminal"},
      {"a folder", dir / "folder", "is not a regular file or a terminal"},
      {"a device that is no terminal", "/dev/null", "is not a regular file or a terminal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto start = std::chrono::steady_clock::now();
    auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", data.string(), "--log",
                                          c.log.string()});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("--log: '" + c.log.string() + "' " + c.says), std::string::npos) << r.err;
    // Opening a FIFO for writing normally blocks until something opens it for reading, and nothing
    // does so here. The limit is far above what a refused start needs, so a slow machine does not
    // fail it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "a FIFO must not hold the start";
    EXPECT_EQ(ReadFile(data / "prefs.db"), store) << "the store is untouched";
    EXPECT_FALSE(fs::exists(data / "log.2.txt")) << "nothing rotated";
  }
  // Its own log.txt may be named.
  auto own = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", data.string(), "--log",
                                          (data / "log.txt").string()});
  EXPECT_EQ(own.exitCode, 0) << own.err;
}

TEST(HostileFilesTest, ANamedLogIsAppendedAndRotatedNeverTruncated) {
  test::TempDir dir;
  const fs::path log = dir / "notes.txt";
  WriteFile(log, "someone's notes\n");
  // With one rotation per run, the first moves the notes to notes.1.txt, the second moves them on
  // to notes.2.txt, and the third drops them. That leaves the first run in notes.2.txt, the second
  // in notes.1.txt and the third in notes.txt. Fewer runs would leave the notes in one of the
  // files checked below.
  for (int run = 0; run < 3; ++run) {
    auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", (dir / "data").string(),
                                          "--log", log.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // Each holds one run and nothing else: the notes went first, into the oldest kept file,
  // and were rotated out only by the third run.
  for (const fs::path& p : {dir / "notes.2.txt", dir / "notes.1.txt", log}) {
    const std::string text = ReadFile(p);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') > 0 && text.find("Gigastomp starting") != std::string::npos, true)
        << p;
    EXPECT_EQ(text.find("someone's notes"), std::string::npos) << p;
  }
  EXPECT_FALSE(fs::exists(dir / "data" / "log.txt")) << "the named log replaces log.txt";

  // "-" is stderr alone: no file anywhere.
  auto dash = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", (dir / "dash").string(),
                                           "--log", "-"});
  EXPECT_EQ(dash.exitCode, 0) << dash.err;
  EXPECT_NE(dash.err.find("Gigastomp starting"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "dash" / "log.txt"));
  // A file of this name in the working directory would mean that the dash had been opened as a
  // path.
  EXPECT_FALSE(fs::exists("-"));
}

// Content that could take the machine's memory or flood the terminal: each is refused or
// reported by name in at most 21 lines of at most 200 characters.
TEST(HostileFilesTest, HugeOrFloodingContentIsRefusedByNameInAFewShortLines) {
  // The makers are plain function pointers, so their lambdas cannot capture anything and work only
  // on the folder they are handed. Each one damages a single thing, which the expected text then
  // names.
  struct Case {
    const char* label;
    void (*make)(const test::ContentDir&);
    const char* says;
  } cases[] = {
      {"a 3 GB sparse file",
       [](const test::ContentDir& d) { ASSERT_EQ(::truncate((d.path() / "levels.json").c_str(), 3LL << 30), 0); },
       "levels.json: /: cannot be read from"},
      {"a 10 MB string",
       [](const test::ContentDir& d) { d.Set("spin.json", "/" + std::string(10 << 20, 'k'), 1); },
       "spin.json: /"},
      {"20,000 keys written twice",
       [](const test::ContentDir& d) {
         // Builds well-formed JSON in which the key "k" stands 20,001 times, 20,000 in the loop
         // and once at the close. The only thing wrong is the repetition, and reporting each
         // repeat would break the limit on lines checked below.
         std::string text = "{";
         for (int i = 0; i < 20000; ++i) text += "\"k\": 1, ";
         d.WriteText("promos.json", text + "\"k\": 1}");
       },
       "promos.json: /k: appears twice"},
      {"no animators folder", [](const test::ContentDir& d) { fs::remove_all(d.path() / "animators"); },
       "animators: /: cannot be listed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Built anew for each case, so the damage done by one maker cannot show up in the next.
    test::ContentDir content(test::FixtureContentDir());
    c.make(content);
    test::TempDir data;
    auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--content", content.path().string(),
                                          "--data-dir", (data / "d").string()});
    EXPECT_EQ(r.exitCode, 2);
    const std::vector<std::string> lines = Lines(r.err);
    EXPECT_LE(lines.size(), 22u) << "20 problems, the count of the rest, the summary";
    // The key in the second case is 10,485,760 characters long, so the failure messages here print
    // only the start of a line or of the output.
    for (const std::string& l : lines) EXPECT_LE(l.size(), 200u) << l.substr(0, 80);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 2000);
    // Bad content has to stop the run before the data folder is created.
    EXPECT_FALSE(fs::exists(data / "d"));
  }
}

// Loads the content inside the test instead of starting the game, so the list of problems can be
// searched for one exact message.
TEST(HostileFilesTest, ContentArraysTheGameKeepsAreBounded) {
  test::ContentDir content(test::FixtureContentDir());
  nlohmann::json robot = content.Read("robot.json");
  nlohmann::json decor = nlohmann::json::array();
  // Repeats one existing target entry 19,998 times, far over the limit of 256 that the message
  // names.
  for (int i = 0; i < 19998; ++i) decor.push_back(robot["arena"]["targets"][0]);
  robot["arena"]["decor"] = decor;
  content.Write("robot.json", robot);
  const auto loaded = ContentLoader::LoadAll(content.path());
  ASSERT_FALSE(loaded.ok());
  // Other problems may be reported beside this one, so a single match anywhere in the list is
  // enough.
  bool named = false;
  for (const ContentProblem& p : loaded.error().problems())
    named |= p.text() == "robot.json: /arena/decor: must hold at most 256 entries, not 19998";
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace gs
