#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchPlay.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "shell/WindowSystem.h"
#include "engine/camera/Camera.h"
#include "engine/render/DrawPlanner.h"
#include "engine/ui/UiSystem.h"
#include "engine/audio/AudioSystem.h"
#include "shell/WindowRunner.h"

namespace gs {
namespace {

constexpr int kFrames = 1000;

// Heap allocations per steady frame of level 30 played by the bot, over 1,000 frames after
// the intro and a warm-up second, for the seed in range(0). Frames with the ability shop
// open count too: the bot opens it whenever an ability is not charged, and stopping there
// measured barely a second of play. Each pass also plans the main camera's draw lists and
// collects the UI's draw list as the window does, and counts those apart: "frame" is the
// headless frame, "draw" what the window front end adds to it.
void BM_SteadyPlayFrameAllocations(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play", "--level", "30", "--autoplay", "--seed", std::to_string(state.range(0))});
  Screen::SetSize(1920, 1080);
  bench::StartPlaying(app);
  DrawPlanner planner;
  FramePlan plan;
  UiDrawList ui;
  auto draw = [&] {
    if (Camera* cam = Camera::main()) planner.Build(CameraView::From(*cam), plan);
    UiSystem::current()->CollectDrawList(ui);
  };
  for (int i = 0; i < 60; ++i) {
    app.frames(1);
    draw();
  }
  long frame = 0, drawn = 0, framesWith = 0, played = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      if (!bench::LevelOn()) break;  // counted until the level ends
      long a;
      {
        bench::AllocationCounter c;
        app.frames(1);
        a = c.count();
      }
      bench::AllocationCounter d;
      draw();
      frame += a;
      drawn += d.count();
      framesWith += a > 0;
      ++played;
    }
  }
  const double n = played > 0 ? static_cast<double>(played) : 1.0;
  state.counters["frame_allocs_per_frame"] = static_cast<double>(frame) / n;
  state.counters["draw_allocs_per_frame"] = static_cast<double>(drawn) / n;
  state.counters["frames_allocating"] = static_cast<double>(framesWith);
  state.counters["frames"] = static_cast<double>(played);
}
BENCHMARK(BM_SteadyPlayFrameAllocations)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same play through the real window front end (hidden window, Mesa, and the window's
// sound through SDL_mixer, on SDL's dummy driver where there is no device): operator new
// calls per frame of the whole frame, rendering and sound included. The GL driver and SDL
// allocate with malloc, so what is counted is the game's and the engine's own.
void BM_SteadyWindowFrameAllocations(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play", "--level", "30", "--autoplay", "--seed", "1"});
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  auto ws = WindowSystem::Create(o, error);
  if (!ws && !std::getenv("DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ws = WindowSystem::Create(o, error);
    unsetenv("SDL_VIDEODRIVER");
  }
  if (!ws) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  app.AddSystem(std::move(ws));
  AudioSystem::current()->SetBackend(OpenWindowAudio());
  bench::StartPlaying(app);
  app.frames(60);
  long total = 0, framesWith = 0, played = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames && bench::LevelOn(); ++i) {
      bench::AllocationCounter c;
      app.frames(1);
      total += c.count();
      framesWith += c.count() > 0;
      ++played;
    }
  }
  const double n = played > 0 ? static_cast<double>(played) : 1.0;
  state.counters["allocs_per_frame"] = static_cast<double>(total) / n;
  state.counters["frames_allocating"] = static_cast<double>(framesWith);
  state.counters["frames"] = static_cast<double>(played);
}
BENCHMARK(BM_SteadyWindowFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
