#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <memory>

#include "support/TestApp.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// Building the main menu from content (all its steps at once) and running its first frame.
void BM_BuildMenuScene(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "menu"});
  for (auto _ : state) {
    SceneManager::LoadSceneNow(SceneIndex::Menu);
    app.frames(1);
  }
  state.counters["objects"] = static_cast<double>(app.world().objectCount());
}
BENCHMARK(BM_BuildMenuScene)->Unit(benchmark::kMillisecond);

// Start-up in process, headless: the App, content loaded and checked, systems, the first
// scene built and its first frame run. The splash's 5 s wait and the menu's 1 s before its
// main panel shows are the game's own and are not counted.
void BM_StartToFirstFrame(benchmark::State& state, const char* scene, int index) {
  for (auto _ : state) {
    auto app = std::make_unique<TestApp>();
    bench::SetUpGameFor(*app, {"--scene", scene});
    SceneManager::LoadSceneNow(index);
    app->frames(1);
    state.PauseTiming();  // not the teardown
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, splash, "splash", SceneIndex::Splash)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, menu, "menu", SceneIndex::Menu)->Unit(benchmark::kMillisecond);

// One steady frame of the main menu with its panel up.
void BM_MenuFrame(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "menu"});
  SceneManager::LoadSceneNow(SceneIndex::Menu);
  app.seconds(2);
  for (auto _ : state) app.frames(1);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
