#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include "shell/CommandLine.h"
#include "shell/IoSystems.h"
#include "platform/engine/TestApp.h"
#include "platform/loop/Log.h"
#include "platform/scene/SceneManager.h"
#include "play/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// Building the play scene from content (all steps at once), the default city.
void BM_BuildPlayScene(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play"});
  for (auto _ : state) {
    SceneManager::LoadSceneNow(SceneIndex::Play);
    state.PauseTiming();
    app.frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildPlayScene)->Unit(benchmark::kMillisecond);

// One headless frame of level play in the default city with the bot walking the creature.
void BM_PlaySceneFrame(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play", "--autoplay"});
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.seconds(7);  // past the intro
  for (auto _ : state) app.frames(1);
  state.counters["objects"] = static_cast<double>(app.world().objectCount());
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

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
