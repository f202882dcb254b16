#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/audio/AudioSynth.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace gs {
namespace {

// Start-up cost of making every sound the game plays.
void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state)
    for (int s = 0; s < static_cast<int>(Sound::Count); ++s)
      benchmark::DoNotOptimize(Synthesize(static_cast<Sound>(s)));
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

// A busy play-screen HUD: bars, 30 buttons with labels, two joysticks, ten markers' worth
// of icons and labels.
GameObject* BuildHud() {
  GameObject* hud = ui::CreateCanvas("HUD");
  ui::AddBar(hud, "Time", ui::Place::Top({0, -64}, {900, 40}), Color::green(), Color::black())->setFillAmount(0.6f);
  for (int i = 0; i < 30; ++i)
    ui::AddButton(hud, "b" + std::to_string(i),
                  ui::Place::BottomRight({-64.0f - 140 * (i % 10), 64.0f + 140 * (i / 10)}, {128, 128}),
                  std::to_string(i), nullptr);
  ui::AddJoystick(hud, "Move", ui::Place::BottomLeft({100, 100}, {300, 300}));
  ui::AddJoystick(hud, "Look", ui::Place::BottomLeft({500, 100}, {300, 300}), AxisId::MouseX, AxisId::MouseY);
  for (int i = 0; i < 10; ++i) {
    Image* icon =
        ui::AddImage(hud, "icon", ui::Place::Centre({i * 150.0f - 700, 300}, {96, 96}), Sprite::Named("rival"));
    icon->type = Image::Type::Filled;
    icon->setFillAmount(0.7f);
    ui::AddText(icon->gameObject(), "d", ui::Place::Bottom({0, -40}, {200, 40}), "123m", 32);
  }
  return hud;
}

// What the window front end pays each frame to get the UI to draw.
void BM_CollectHudDrawList(benchmark::State& state) {
  TestApp app;
  IoSystems io = InstallIoSystems(app);
  Screen::SetSize(1920, 1080);
  BuildHud();
  app.frames(1);
  UiDrawList list;
  for (auto _ : state) {
    list.clear();
    io.ui.CollectDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  // Heap allocations per collection once the list has its size, over 1,000 collections.
  bench::AllocationCounter counter;
  for (int i = 0; i < 1000; ++i) io.ui.CollectDrawList(list);
  state.counters["allocs_per_collect"] = static_cast<double>(counter.count()) / 1000.0;
}
BENCHMARK(BM_CollectHudDrawList)->Unit(benchmark::kMicrosecond);

// A frame with a press on the HUD: latch, hit test, dispatch.
void BM_FrameWithPress(benchmark::State& state) {
  TestApp app;
  IoSystems io = InstallIoSystems(app);
  Screen::SetSize(1920, 1080);
  BuildHud();
  InputInjector inject(io.input);
  app.frames(1);
  for (auto _ : state) {
    inject.Click({1920 - 128, 128});
    app.frames(2);
  }
}
BENCHMARK(BM_FrameWithPress)->Unit(benchmark::kMicrosecond);

// A frame with no input: what the IO systems add to every headless frame.
void BM_IdleFrame(benchmark::State& state) {
  TestApp app;
  InstallIoSystems(app);
  Screen::SetSize(1920, 1080);
  BuildHud();
  app.frames(1);
  for (auto _ : state) app.frames(1);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
