/*
 * Runs the built game as a child process and checks how it treats its data folder over its life:
 * one running game per folder, the folder free again after a normal end or a kill, progress saved
 * when a signal stops it, and clear messages when the folder cannot be used or written. Tests that
 * send a signal first wait for "Scene loaded" on stderr, so that the child is known to be running.
 * Only after Wait has returned are the store and the folder looked at again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"
#include "engine/store/SettingsStore.h"
#include "support/LogStamps.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// Waits (up to a generous bound) until the child has written `piece` to stderr.
bool WaitForErr(const test::ChildProcess& p, const std::string& piece) {
  // A thousand tries with 10 ms between them give the child at least ten seconds. On false the
  // callers stop and print what it has written so far.
  for (int i = 0; i < 1000; ++i) {
    if (p.ErrSoFar().find(piece) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The length is only there to keep the run going until the test sends its signal.
std::vector<std::string> LongRun(const fs::path& data) {
  // The play scene has a currency store from its first frame, whose balance the quit saves.
  return {"--headless", "--scene", "play", "--seconds", "100000", "--report", "json", "--data-dir", data.string()};
}

TEST(GameRunTest, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
  test::TempDir dir;
  test::ChildProcess first(GS_BINARY, LongRun(dir / "data"));
  // Without this wait the second game could reach the folder first, and the wrong one would be
  // refused.
  ASSERT_TRUE(WaitForErr(first, "Scene loaded")) << first.ErrSoFar();

  auto second = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "1", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(second.exitCode, 1) << second.err;
  // With the stamps removed the whole of stderr is compared, so any further line fails the test as
  // well.
  EXPECT_EQ(test::WithoutLogStamps(second.err), "ERROR: the data folder " + (dir / "data").string() +
                            " is in use by another running game; close it or pass another --data-dir\n");
  EXPECT_TRUE(second.out.empty());

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait().exitCode, 0);
  auto third = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(third.exitCode, 0) << "free again once the first has ended: " << third.err;
}

TEST(GameRunTest, AKilledGameLeavesNoLockBehind) {
  test::TempDir dir;
  {
    test::ChildProcess first(GS_BINARY, LongRun(dir / "data"));
    ASSERT_TRUE(WaitForErr(first, "Scene loaded")) << first.ErrSoFar();
    // SIGKILL cannot be caught, so the child gets no chance to clean up; whatever guards the
    // folder has to vanish with the process.
    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait().signal, SIGKILL);
  }
  auto next = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "0.1", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(next.exitCode, 0) << next.err;
}

// The parameter is the number of the signal to send.
class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsAHeadlessRunWithTheQuitSaveAndTheReport) {
  test::TempDir dir;
  test::ChildProcess game(GS_BINARY, LongRun(dir / "data"));
  ASSERT_TRUE(WaitForErr(game, "Scene loaded")) << game.ErrSoFar();
  game.Signal(GetParam());
  test::ProcessResult r = game.Wait();
  ASSERT_EQ(r.exitCode, 0) << "signal " << r.signal << "\n" << r.err;
  // sigabbrev_np gives the name without its prefix, "TERM" for SIGTERM, so "SIG" is put in front
  // to match the message.
  EXPECT_NE(r.err.find(std::string("Stopping on SIG") + sigabbrev_np(GetParam())), std::string::npos) << r.err;
  ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  nlohmann::json report = nlohmann::json::parse(r.out);

  // The starting balance is written at the first frame and only saved at quit.
  SettingsStore saved(dir / "data" / "prefs.db");
  ASSERT_TRUE(saved.HasKey("coins")) << "the quit-time save ran";
  // The saved balance is compared with the reported one and not with a fixed number, so a change
  // to the starting coins does not break the test.
  EXPECT_EQ(saved.GetInt("coins"), report["coins"].get<int>());
  EXPECT_EQ(saved.GetInt("firstTimeUpdate"), 1);
}

// The second argument names each case after its signal, such as TERM, so a failure says which one
// it was.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A data folder the game cannot use: one line naming it and why, exit 1, nothing run.
TEST(GameRunTest, AnUnusableDataFolderExitsOneWithOneLine) {
  test::TempDir dir;
  test::WriteFile(dir / "file", "x");
  fs::create_directory(dir / "locked");
  chmod(dir.path().c_str(), 0755);  // so the unprivileged run can reach it
  // Mode 0555 lets the folder be read and entered but not written. Root passes over such bits, so
  // this case is run without privileges.
  chmod((dir / "locked").c_str(), 0555);
  struct Case {
    fs::path folder;
    std::string line;
    bool unprivileged;
  };
  // Three different failures: the path itself is a file, its parent is a file so it cannot be
  // created, and the folder exists but refuses writing.
  const Case cases[] = {
      {dir / "file", "the data folder " + (dir / "file").string() + " is a file, not a folder", false},
      {dir / "file" / "sub", "the data folder " + (dir / "file" / "sub").string() + " cannot be created: Not a directory",
       false},
      {dir / "locked", "the data folder " + (dir / "locked").string() + " cannot be written: Permission denied", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--seconds", "1", "--report", "json", "--data-dir", c.folder.string()};
    auto r = c.unprivileged ? test::RunProcessUnprivileged(GS_BINARY, args) : test::RunProcess(GS_BINARY, args);
    EXPECT_EQ(r.exitCode, 1) << c.folder;
    EXPECT_EQ(test::WithoutLogStamps(r.err), "ERROR: " + c.line + "\n");
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(GameRunTest, AReadOnlyStoreIsReadAndTheGameSaysOnceThatItCannotSave) {
  test::TempDir dir;
  const fs::path data = dir / "data";
  {
    SettingsStore store(data / "prefs.db");
    store.SetInt("coins", 777);
    store.SetInt("firstTimeUpdate", 1);
    ASSERT_TRUE(store.Save());
  }
  chmod(dir.path().c_str(), 0755);
  chmod((data / "prefs.db").c_str(), 0444);
  // File and folder are both made read-only, so the game can neither change the store nor put a
  // new file beside it.
  chmod(data.c_str(), 0555);
  auto r = test::RunProcessUnprivileged(GS_BINARY, {"--headless", "--seconds", "1", "--report", "json", "--data-dir",
                                                    data.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["coins"], 777) << "the stored balance, not the starting one";
  EXPECT_EQ(report["canSave"], false);
  size_t first = r.err.find("Progress cannot be saved: the data folder " + data.string() + " cannot be written");
  EXPECT_NE(first, std::string::npos) << r.err;
  // Searches again from just past the first hit, so a second notice anywhere later is found.
  EXPECT_EQ(r.err.find("Progress cannot be saved", first + 1), std::string::npos) << "said once: " << r.err;
  EXPECT_EQ(r.err.find("SettingsStore"), std::string::npos) << "no save errors at quit: " << r.err;
  // Gives the folder its write permission back, without which the files in it could not be deleted
  // by an ordinary user.
  chmod(data.c_str(), 0755);
}

}  // namespace
}  // namespace gs
