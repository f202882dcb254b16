#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/Keys.h"
#include "creature/PlayerAbilities.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "play/GameManager.h"
#include "play/TimeManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

// The shipped play scene with a drone-carrying creature (career 1, level 13) a few seconds
// past its intro, its beam, rage run and drone all switched on and left running.
void StartAbilities(TestApp& app, bool abilities = true) {
  InstallIoSystems(app);
  ParseResult r = ParseCommandLine({"--scene", "play", "--career", "1", "--level", "13"});
  if (!r.ok() || SetUpGame(app, r.options) != 0) std::abort();
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.seconds(7);
  // The countdown must not run out during the measurement (the offer would freeze the world).
  if (TimeManager::Instance) TimeManager::Instance->_totalTime = 1e7f;
  GameObject* player = GameManager::Instance ? GameManager::Instance->CurrentPlayer.get() : nullptr;
  auto* a = player ? player->GetComponent<PlayerAbilities>() : nullptr;
  if (!a || !a->_drone) std::abort();
  if (abilities) {
    a->CheckingAbilityToDo();
    a->CheckingRageAbilityToDo();
    a->_drone->SetActive(true);
  }
  app.seconds(3);  // past the wind-up and the drone's charge: everything fires
}

// CPU per frame with the three abilities live.
void BM_PlayFrameBeamRageDrone(benchmark::State& state) {
  TestApp app;
  StartAbilities(app);
  for (auto _ : state) app.frames(1);
  auto* a = GameManager::Instance->CurrentPlayer->GetComponent<PlayerAbilities>();
  state.counters["beam"] = a->beamRunning();
  state.counters["rage"] = a->rageRunning();
  state.counters["drone"] = a->_drone->activeSelf();
  state.counters["timeScale"] = Time::timeScale();
}
BENCHMARK(BM_PlayFrameBeamRageDrone)->Unit(benchmark::kMicrosecond);

// Allocations in 600 frames (10 s) of the same, after the warm-up; argument 0 is the same
// scene with no ability running, for comparison.
void BM_AllocationsDuringAbilities(benchmark::State& state) {
  TestApp app;
  StartAbilities(app, state.range(0) != 0);
  long allocations = 0;
  for (auto _ : state) {
    bench::StartCountingAllocations();
    app.frames(600);
    allocations = bench::StopCountingAllocations();
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / 600.0;
}
BENCHMARK(BM_AllocationsDuringAbilities)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace gs
