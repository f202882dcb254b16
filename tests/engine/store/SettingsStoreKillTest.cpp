// kill -9 at random moments while the writer thread saves: the store must open intact, no
// key may be older than where the last run that completed left it, and that run's quit-time
// save must be on disk. GS_KILL_RUNS sets the number of killed runs (scripts/kill-test runs
// 2,000).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/diag/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 8;
constexpr int kSteps = 20;  // saves of a run that completes
constexpr int kRunSpan = 100'000;  // run × span stays far inside an int for thousands of runs

std::string Key(int k) { return "key" + std::to_string(k); }

// One run of a game: saves after every step, each step changing some keys to a value that
// grows from run to run and step to step; a run that completes writes every key at its last
// step, then "quit" without saving it, which only the quit-time flush writes.
[[noreturn]] void PlayOneRun(const fs::path& file, int run, bool completes, uint32_t seed) {
  Log::SetEcho(false);
  {
    SettingsStore store(file, SettingsStore::Access::ReadWrite, SettingsStore::Writer::Thread);
    std::mt19937 rng(seed);
    const int steps = completes ? kSteps : kRunSpan - 1;
    for (int step = 1; step <= steps; ++step) {
      for (int k = 0; k < kKeys; ++k)
        if (step == steps || rng() % 3 == 0) store.SetInt(Key(k), run * kRunSpan + step);
      store.SetString("name", "run " + std::to_string(run) + " step " + std::to_string(step));
      store.Save();
      if (!completes && rng() % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 400));
    }
    store.SetInt("quit", run);
    if (!store.Flush()) _exit(3);
  }
  _exit(completes ? 0 : 4);
}

int KilledRuns() {
  const char* n = std::getenv("GS_KILL_RUNS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 200;
}

TEST(SettingsStoreKillTest, KilledRunsNeverLoseWhatTheLastCompletedRunSaved) {
  test::TempDir dir;
  const fs::path file = dir / "prefs.db";
  Log::SetEcho(false);
  std::mt19937 rng(20270104);
  const int kills = KilledRuns();
  int lastCompleted = 0;
  for (int run = 1; run <= 2 * kills; ++run) {
    const bool completes = run % 2 == 1;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) PlayOneRun(file, run, completes, rng());
    if (!completes) {
      // From before the store is open to deep into the saves.
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30'000));
      kill(pid, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (completes) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << " status " << status;
      lastCompleted = run;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run << " ended before the kill";
    }

    Log::Capture capture;
    SettingsStore store(file, SettingsStore::Access::ReadWrite, SettingsStore::Writer::Inline);
    ASSERT_TRUE(store.movedAsidePath().empty()) << "run " << run << ": the store was damaged";
    ASSERT_TRUE(capture.lines().empty()) << "run " << run << ": " << capture.lines().front();
    ASSERT_EQ(store.GetInt("quit"), lastCompleted) << "run " << run << ": the quit-time save of run " << lastCompleted;
    const int floor = lastCompleted * kRunSpan + kSteps;
    for (int k = 0; k < kKeys; ++k) {
      const int v = store.GetInt(Key(k));
      if (completes) {
        ASSERT_EQ(v, floor) << "run " << run << " " << Key(k);
      } else {
        ASSERT_GE(v, floor) << "run " << run << " " << Key(k) << " is older than the last completed run left it";
        ASSERT_LT(v, (run + 1) * kRunSpan);
      }
    }
    ASSERT_EQ(store.GetString("name").rfind("run ", 0), 0u);
  }
  Log::SetEcho(true);
}

}  // namespace
}  // namespace gs
