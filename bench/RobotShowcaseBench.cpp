#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/animation/AnimationSystem.h"
#include "support/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/robot/RobotScenes.h"
#include "engine/io/IoSystems.h"
#include "showcase/RobotMovement.h"
#include "showcase/enemy.h"
#include "showcase/menubody.h"

namespace gs {
namespace {

// Runs `step` once per iteration and reports the allocations of the last one as `counter`.
template <class Step>
void CountEach(benchmark::State& state, const char* counter, Step step) {
  long allocations = 0;
  for (auto _ : state) {
    bench::StartCountingAllocations();
    step();
    allocations = bench::StopCountingAllocations();
  }
  state.counters[counter] = static_cast<double>(allocations);
}

struct Showcase {
  TestApp app;
  IoSystems io = InstallIoSystems(app);
  InputInjector inject{io.input};
  explicit Showcase(int scene) {
    InstallPhysics(app);
    InstallAnimation(app);
    RegisterRobotScenes(app.scenes());
    SceneManager::LoadSceneNow(scene);
    app.frames(2);
  }
};

// A frame of the workshop with the robot flying and its indicators turning.
void BM_RobotWorkshopFrame(benchmark::State& state) {
  Showcase s(SceneIndex::Robot);
  menubody* m = GameObject::FindObjectOfType<menubody>();
  m->wingsonoff();
  m->headmaterial();
  s.app.frames(60);
  CountEach(state, "allocations_per_frame", [&] { s.app.frames(1); });
}
BENCHMARK(BM_RobotWorkshopFrame)->Unit(benchmark::kMicrosecond);

// A second (60 frames) of the combat demo: the robot walks in circles, firing the rifle's
// rapid fire at targets that never fall when `firing`.
void CombatSecond(benchmark::State& state, bool firing) {
  Showcase s(SceneIndex::RobotDemo);
  RobotMovement* robot = GameObject::FindObjectOfType<RobotMovement>();
  robot->pickweapon(2);
  s.app.seconds(1.0);
  for (GameObject* g : GameObject::FindGameObjectsWithTag("enemy")) g->GetComponent<enemy>()->life = 1 << 30;
  s.inject.SetAxis("Vertical", 0.5f);
  s.inject.SetAxis("Horizontal", 0.3f);
  if (firing) s.inject.PointerDown({640, 360});
  s.app.seconds(2.0);  // every beam, spark and burst buffer made once
  CountEach(state, "allocations_per_second", [&] { s.app.frames(60); });
}
void BM_RobotCombatWalkingSecond(benchmark::State& state) { CombatSecond(state, false); }
void BM_RobotCombatFiringSecond(benchmark::State& state) { CombatSecond(state, true); }
BENCHMARK(BM_RobotCombatWalkingSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RobotCombatFiringSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
