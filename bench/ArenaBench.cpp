#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "engine/loop/Time.h"
#include "engine/object/Prefabs.h"
#include "support/TestApp.h"
#include "engine/scene/SceneManager.h"
#include "play/GameManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

void SetUp(TestApp& app, std::vector<std::string> args) {
  InstallIoSystems(app);
  ParseResult r = ParseCommandLine(args);
  if (!r.ok() || SetUpGame(app, r.options) != 0) std::abort();
}

// The draw gives 5 to 9 rivals; a benchmark of the largest match tops it up to nine from
// the remaining spawn points and names.
void TopUpToNine(Manager& m) {
  while (m.scoreList.size() < 10 && !m._spawnPoints.empty() && !m._EnemyNames.empty()) {
    GameObject* g = Instantiate(m.enemy.front(), m._spawnPoints.back()->transform().position(), Quaternion::identity());
    m._spawnPoints.pop_back();
    if (auto* xp = g->GetComponent<xpAnimal>()) xp->_name = m._EnemyNames.back();
    m.scoreList.emplace_back(g, m._EnemyNames.back(), 0);
    m._EnemyNames.pop_back();
  }
}

// A whole 120 s match in the default city, the bot playing, nine rivals: wall time from
// the scene load to the time-up box, and the CPU time of each frame while the match runs.
void BM_ArenaWholeMatch(benchmark::State& state) {
  std::vector<double> frameMs;
  double matchSeconds = 0;
  size_t rivals = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TestApp app;
    SetUp(app, {"--scene", "play", "--mode", "arena", "--autoplay"});
    frameMs.clear();
    frameMs.reserve(8000);
    state.ResumeTiming();
    SceneManager::LoadSceneNow(SceneIndex::Play);
    app.seconds(1.5);
    Manager* m = Manager::Instance;
    if (!m) {
      state.SkipWithError("no arena match");
      return;
    }
    TopUpToNine(*m);
    rivals = m->scoreList.size() - 1;
    const double start = Time::state().time;
    while (!(m->_timeUpBox->activeSelf() || m->_YouDiedBox->activeSelf() || m->_gameOverBox->activeSelf()) &&
           Time::state().time - start < 200) {
      const auto t0 = std::chrono::steady_clock::now();
      app.frames(1);
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      // The second-chance offer freezes the world; decline it as a player would.
      if (Time::timeScale() == 0 && GameManager::Instance) GameManager::Instance->NoThanksReviveBtn();
    }
    matchSeconds = Time::state().time - start;
  }
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  auto pct = [&](double p) { return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
  state.counters["rivals"] = static_cast<double>(rivals);
  state.counters["matchSeconds"] = matchSeconds;
  state.counters["frames"] = static_cast<double>(frameMs.size());
  state.counters["frame_p50_ms"] = pct(0.5);
  state.counters["frame_p99_ms"] = pct(0.99);
}
BENCHMARK(BM_ArenaWholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// The live board's refresh on a full match (ten fighters): sort and redraw, and the heap
// allocations of 1,000 refreshes once warmed up (there should be none).
void BM_ArenaBoardRefresh(benchmark::State& state) {
  TestApp app;
  SetUp(app, {"--scene", "play", "--mode", "arena"});
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.seconds(1.5);
  Manager* m = Manager::Instance;
  if (!m) {
    state.SkipWithError("no arena match");
    return;
  }
  TopUpToNine(*m);
  int k = 0;
  for (auto& s : m->scoreList) s.points = (k++ * 37) % 101;
  for (int i = 0; i < 50; ++i) m->FindPositions(0);
  long allocations = 0;
  for (auto _ : state) {
    bench::StartCountingAllocations();
    for (int i = 0; i < 1000; ++i) {
      m->scoreList[static_cast<size_t>(i) % m->scoreList.size()].points += i % 3;
      benchmark::DoNotOptimize(m->FindPositions(0));
    }
    allocations = bench::StopCountingAllocations();
  }
  state.counters["allocations_per_1000"] = static_cast<double>(allocations);
  state.counters["per_refresh"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArenaBoardRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
