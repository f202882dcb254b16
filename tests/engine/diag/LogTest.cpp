/*
 * Exercises the static log through its four outputs: the rotating file, an exactly named file,
 * stderr and in-memory captures. The log is shared by the whole process, so the fixture turns echo
 * off before each test and closes the file and turns echo on again afterwards. Tests that look at
 * stderr redirect descriptor 2 to a file inside a block, then read that file once the block has
 * ended. File and stderr text is mostly compared with the time stamps removed, while captures are
 * compared as they are.
 */
#include "engine/diag/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <sstream>
#include <thread>

#include "support/LogStamps.h"
#include "support/TempDir.h"

namespace gs {
namespace {

using test::ReadFile;

// The file's text with the time stamps taken off.
std::string ReadLog(const std::filesystem::path& file) { return test::WithoutLogStamps(ReadFile(file)); }

class LogTest : public ::testing::Test {
protected:
  void SetUp() override { Log::SetEcho(false); }
  // Runs before the members are destroyed, so the log file is closed by the time dir goes away.
  void TearDown() override {
    Log::CloseFile();
    Log::SetEcho(true);
  }
  test::TempDir dir;
};

// Points fd 2 at a file for the lifetime of the object.
class StderrToFile {
public:
  // saved_ is a second descriptor for the real stderr, which keeps it open while fd 2 points
  // elsewhere.
  explicit StderrToFile(const std::filesystem::path& file) : saved_(dup(STDERR_FILENO)) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    // Descriptor 2 now refers to the file by itself, so the extra one can go.
    close(fd);
  }
  ~StderrToFile() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

private:
  int saved_;
};

TEST_F(LogTest, RotationKeepsCurrentAndTwoPreviousRuns) {
  const char* names[] = {"log.txt", "log.1.txt", "log.2.txt"};
  for (int run = 1; run <= 4; ++run) {
    Log::OpenFile(dir.path());
    Log::Info("run " + std::to_string(run));
    Log::CloseFile();

    SCOPED_TRACE("after run " + std::to_string(run));
    for (int age = 0; age < 3; ++age) {
      const auto file = dir / names[age];
      // After run 4 the files hold runs 4, 3 and 2, and run 1 is gone. After run 1 the older two
      // names work out as 0 and -1, meaning those files must not exist yet.
      int expectedRun = run - age;
      if (expectedRun >= 1) {
        EXPECT_EQ(ReadLog(file), "run " + std::to_string(expectedRun) + "\n") << names[age];
      } else {
        EXPECT_FALSE(std::filesystem::exists(file)) << names[age];
      }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "log.3.txt"));
  }
}

TEST_F(LogTest, OpenFileCreatesDirectoryAndCloseStopsFileOutput) {
  const auto dataDir = dir / "nested" / "data";
  EXPECT_TRUE(Log::FilePath().empty());
  EXPECT_EQ(Log::FileDescriptor(), -1);

  Log::OpenFile(dataDir);
  EXPECT_EQ(Log::FilePath(), dataDir / "log.txt");
  EXPECT_GE(Log::FileDescriptor(), 0);
  Log::Info("kept");
  Log::CloseFile();
  Log::Info("after close");

  EXPECT_TRUE(Log::FilePath().empty());
  EXPECT_EQ(Log::FileDescriptor(), -1);
  EXPECT_EQ(ReadLog(dataDir / "log.txt"), "kept\n");
}

TEST_F(LogTest, EachLineIsInTheFileBeforeItIsClosed) {
  Log::OpenFile(dir.path());
  Log::Info("first");
  Log::Error("second");
  // Read while the log is still open, so a line held back in a buffer would fail here.
  EXPECT_EQ(ReadLog(dir / "log.txt"), "first\nERROR: second\n");
}

TEST_F(LogTest, EchoWritesToStderrOnlyWhenOn) {
  struct Case {
    bool echo;
    bool error;
    const char* expected;
  } cases[] = {
      {true, false, "hello\n"},
      {true, true, "ERROR: hello\n"},
      {false, false, ""},
      {false, true, ""},
  };
  for (const Case& c : cases) {
    const auto out = dir / "stderr.txt";
    Log::SetEcho(c.echo);
    {
      // The block ends the redirection before the file is read and before a failed check prints
      // its message. Each redirection truncates the file, so no case sees the output of the one
      // before.
      StderrToFile redirect(out);
      c.error ? Log::Error("hello") : Log::Info("hello");
    }
    EXPECT_EQ(ReadLog(out), c.expected) << "echo=" << c.echo << " error=" << c.error;
  }
}

// Lines in the file and on stderr start with the UTC time they were written; captures,
// which tests compare, get the bare line.
TEST_F(LogTest, FileAndStderrLinesCarryTheTimeTheyWereWritten) {
  const auto out = dir / "stderr.txt";
  Log::SetEcho(true);
  Log::OpenFile(dir.path());
  Log::Capture capture;
  // Both bounds are whole seconds, as is the parsed stamp, so a line written within the same
  // second still falls between them.
  const std::time_t before = std::time(nullptr);
  {
    StderrToFile redirect(out);
    Log::Info("stamped");
    Log::Error("stamped too");
  }
  const std::time_t after = std::time(nullptr);
  Log::CloseFile();
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"stamped", "ERROR: stamped too"}));
  for (const auto& file : {out, dir / "log.txt"}) {
    std::istringstream lines(ReadFile(file));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      ++count;
      ASSERT_TRUE(test::StartsWithLogStamp(line)) << file << ": " << line;
      std::tm utc{};
      ASSERT_NE(strptime(line.c_str(), "%Y-%m-%dT%H:%M:%S", &utc), nullptr) << line;
      // timegm reads the fields as UTC, so the result does not depend on the machine's time zone.
      const std::time_t at = timegm(&utc);
      EXPECT_TRUE(at >= before && at <= after) << "written at " << line.substr(0, 24) << ", not now";
    }
    // Without this count an empty file would pass, since the loop above would check nothing.
    EXPECT_EQ(count, 2) << file;
  }
}

// The first line of every log file names the build; stderr does not repeat it.
TEST_F(LogTest, TheFirstLineIsWrittenAtTheTopOfEveryFileOpenedAfterIt) {
  const auto out = dir / "stderr.txt";
  Log::SetEcho(true);
  {
    StderrToFile redirect(out);
    Log::Begin("Gigastomp 9.9 (commit abc, Test build)");
    Log::OpenFile(dir / "a");
    Log::Info("after");
    // Opened while the previous file is still open: "later" must go to the new file and not to the
    // old one.
    Log::OpenExactFile(dir / "b.txt");
    Log::Info("later");
    // An empty text drops the first line, so the next file starts directly with its own first
    // message.
    Log::Begin("");
    Log::OpenFile(dir / "c");
    Log::Info("forgotten");
  }
  Log::CloseFile();
  EXPECT_EQ(ReadLog(dir / "a" / "log.txt"), "Gigastomp 9.9 (commit abc, Test build)\nafter\n");
  EXPECT_EQ(ReadLog(dir / "b.txt"), "Gigastomp 9.9 (commit abc, Test build)\nlater\n");
  EXPECT_EQ(ReadLog(dir / "c" / "log.txt"), "forgotten\n");
  EXPECT_EQ(ReadLog(out), "after\nlater\nforgotten\n");
}

TEST_F(LogTest, CaptureReceivesLinesWithErrorPrefix) {
  Log::Capture capture;
  Log::Info("plain x");
  Log::Error("bad x x");
  Log::Info("other");

  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"plain x", "ERROR: bad x x", "other"}));
  EXPECT_TRUE(capture.contains("ERROR: bad"));
  EXPECT_FALSE(capture.contains("ERROR: plain"));
  EXPECT_EQ(capture.count("x"), 2);  // lines, not occurrences
  EXPECT_EQ(capture.count("missing"), 0);

  capture.clear();
  EXPECT_TRUE(capture.lines().empty());
  Log::Info("after clear");
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"after clear"});
}

TEST_F(LogTest, AllLiveCapturesReceiveAndDeadOnesStop) {
  Log::Capture outer;
  {
    Log::Capture inner;
    Log::Info("both");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"both"});
  }
  Log::Info("outer only");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"both", "outer only"}));
}

TEST_F(LogTest, ConcurrentLinesArriveWhole) {
  constexpr int kThreads = 4;
  constexpr int kLines = 250;
  Log::OpenFile(dir.path());
  Log::Capture capture;
  {
    // jthread joins on destruction, so leaving this block waits for all the writers before the
    // file is closed.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([t] {
        for (int i = 0; i < kLines; ++i)
          Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i) + " end");
      });
  }
  Log::CloseFile();

  EXPECT_EQ(capture.lines().size(), static_cast<size_t>(kThreads * kLines));
  std::istringstream file(ReadFile(dir / "log.txt"));
  // seen[t] is the next line number expected from thread t. Threads may interleave freely, but the
  // lines of one thread must come in order.
  std::vector<int> seen(kThreads, 0);
  std::string line;
  while (std::getline(file, line)) {
    int t = -1, i = -1;
    char tail[4] = {};
    ASSERT_TRUE(test::StartsWithLogStamp(line)) << line;
    // The message starts 25 characters in, after the stamp. %3s reads at most three characters,
    // which with the terminating null fill tail exactly.
    ASSERT_EQ(std::sscanf(line.c_str() + 25, "thread %d line %d %3s", &t, &i, tail), 3) << line;
    ASSERT_STREQ(tail, "end") << line;
    // Must be fatal, because t indexes seen just below.
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    EXPECT_EQ(i, seen[t]++) << "lines of one thread out of order";
  }
  // The order check alone would miss lines lost from the end of a thread's run.
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], kLines) << "thread " << t;
}

}  // namespace
}  // namespace gs
