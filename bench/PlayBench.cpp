#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchPlay.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneManager.h"
#include "play/GameUiManager.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// Building the play scene from content (all steps at once), the default city. The previous
// play scene is torn down first, outside the timing.
void BM_BuildPlayScene(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play"});
  for (auto _ : state) {
    state.PauseTiming();
    app.world().DestroySceneObjects();
    state.ResumeTiming();
    SceneManager::LoadSceneNow(SceneIndex::Play);
    state.PauseTiming();
    app.frames(1);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(app.world().objectCount());
}
BENCHMARK(BM_BuildPlayScene)->Unit(benchmark::kMillisecond);

// One headless frame of level 30 in the default city, timed only while the level is
// played: idle (nobody steers the creature) or busy (the bot walks it into what it wrecks).
// A level that ends is started again outside the timing.
void PlaySceneFrame(benchmark::State& state, bool bot) {
  TestApp app;
  std::vector<std::string> args{"--scene", "play", "--level", "30", "--seed", "3"};
  if (bot) args.push_back("--autoplay");
  bench::SetUpGameFor(app, args);
  bench::StartPlaying(app);
  long restarts = 0;
  for (auto _ : state) {
    if (!bench::Playing()) {
      state.PauseTiming();
      bench::StartPlaying(app);
      ++restarts;
      state.ResumeTiming();
    }
    app.frames(1);
  }
  state.counters["objects"] = static_cast<double>(app.world().objectCount());
  state.counters["bodies"] = static_cast<double>(PhysicsSystem::current()->bodyCount());
  state.counters["colliders"] = static_cast<double>(PhysicsSystem::current()->colliderCount());
  state.counters["restarts"] = static_cast<double>(restarts);
}
void BM_PlaySceneFrameIdle(benchmark::State& state) { PlaySceneFrame(state, false); }
void BM_PlaySceneFrameBusy(benchmark::State& state) { PlaySceneFrame(state, true); }
BENCHMARK(BM_PlaySceneFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySceneFrameBusy)->Unit(benchmark::kMicrosecond);

// Streams through several times the last-level cache, so nothing of the scene is left in
// any cache.
void EvictCaches() {
  static std::vector<char> junk = [] {
    size_t biggest = 0;
    for (const auto& c : benchmark::CPUInfo::Get().caches) biggest = std::max(biggest, static_cast<size_t>(c.size));
    return std::vector<char>(std::max<size_t>(64u << 20, 4 * biggest));
  }();
  for (size_t i = 0; i < junk.size(); i += 64) junk[i] = static_cast<char>(junk[i] + 1);
  benchmark::DoNotOptimize(junk.data());
  benchmark::ClobberMemory();
}

// Tearing down a played scene of the default city (1) and of one four times its size (4):
// what loading the next scene pays first. `objects` is how many objects went, `nsPerObject`
// the median iteration's cost of each: flat when teardown is linear.
// Each teardown starts from a cold cache. In the game it follows minutes of play and a
// result screen, not its own build; measured right after the build, the default city still
// sits whole in the last-level cache and the 4x city does not, so the pair would compare
// cache sizes rather than work. The warm variant keeps that figure for the record.
void TeardownPlayScene(benchmark::State& state, bool cold) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play", "--level", "30"});
  if (state.range(0) > 1) bench::UseScaledCity(static_cast<int>(state.range(0)));
  double objects = 0;
  std::vector<double> seconds;
  for (auto _ : state) {
    SceneManager::LoadSceneNow(SceneIndex::Play);
    app.frames(60);
    if (cold) EvictCaches();
    const size_t before = app.world().objectCount();
    const auto start = std::chrono::steady_clock::now();
    app.world().DestroySceneObjects();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(seconds.back());
    objects = static_cast<double>(before - app.world().objectCount());
  }
  std::nth_element(seconds.begin(), seconds.begin() + static_cast<long>(seconds.size() / 2), seconds.end());
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["nsPerObject"] = objects > 0 ? seconds[seconds.size() / 2] * 1e9 / objects : 0;
}
void BM_TeardownPlayScene(benchmark::State& state) { TeardownPlayScene(state, true); }
void BM_TeardownPlaySceneWarm(benchmark::State& state) { TeardownPlayScene(state, false); }
BENCHMARK(BM_TeardownPlayScene)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_TeardownPlaySceneWarm)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// A whole career level played by the bot, from scene load to its result (or the end of
// its countdown): wall time against the level's own time, reported as a counter.
void BM_WholeLevelByBot(benchmark::State& state) {
  double levelSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TestApp app;
    bench::SetUpGameFor(app, {"--scene", "play", "--autoplay", "--level", "1"});
    state.ResumeTiming();
    SceneManager::LoadSceneNow(SceneIndex::Play);
    const double start = Time::state().time;
    while (GameUiManager::Instance && !GameUiManager::Instance->LevelCompletePanel->activeSelf() &&
           !GameUiManager::Instance->ExtraLifePanel->activeSelf() && Time::state().time - start < 200)
      app.frames(1);
    levelSeconds = Time::state().time - start;
  }
  state.counters["levelSeconds"] = levelSeconds;
}
BENCHMARK(BM_WholeLevelByBot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace gs
