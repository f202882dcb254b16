#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "arena/xpAnimal.h"
#include "opponents/Kel_ObjectPooler.h"
#include "support/TestApp.h"
#include "engine/scene/SceneManager.h"
#include "play/GameManager.h"
#include "play/health.h"
#include "scenes/SceneRegistry.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/RivalPrefabs.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

const char* const kCivilians[] = {"StickmanBlue", "StickmanGreen", "StickmanRed", "StickmanYellow", "StickmanRed2"};

int LiveRivals() {
  int n = 0;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Enemy"))
    if (auto* xp = g->GetComponent<xpAnimal>(); xp && !xp->_isdead) ++n;
  return n;
}

// The busiest level (its bosses and destroyer tanks), topped up to nine rivals at the
// city's rival spawn points, every civilian ring handed out, every tank gun, roaming tank
// and helicopter of the city firing or driving. The creature stands where it starts (the
// bot's own cost is in BM_PlaySceneFrame), made too big and too tough to be ended, so
// every frame is one of play and the nine rivals stay. Counters: mean
// and 99th-percentile CPU time of a frame, allocations per frame once warmed up, over one
// minute of play (rivals may defeat each other meanwhile: the counts at both ends).
void BM_PlaySceneFrameUnderFire(benchmark::State& state) {
  TestApp app;
  bench::SetUpGameFor(app, {"--scene", "play", "--level", "30"});
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.seconds(2);
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (!player) {
    state.SkipWithError("no creature");
    return;
  }
  player->GetComponent<xpAnimal>()->level = 40;
  player->GetComponent<health>()->_currenthealth = 1 << 30;
  const auto& spawns = PlayContent::Get()->cityLayout.rivalSpawns;
  for (size_t i = 0; LiveRivals() < 9 && i < spawns.size(); ++i)
    RivalPrefabs::Spawn(RivalPrefabs::Prefab(static_cast<int>(i % 2), static_cast<int>(i % 3)), spawns[i].position,
                        spawns[i].rotation(), "Rival " + std::to_string(i), Color::Hex(0xE63946));
  const auto& civ = PlayContent::Get()->cityLayout.civilianSpawns;
  for (const char* tag : kCivilians)
    for (int i = 0; i < 16; ++i) {
      const SpawnPoint& s = civ[static_cast<size_t>(i) % civ.size()];
      Kel_ObjectPooler::instance->SpawnFromPool(tag, s.position + Vector3{10.0f + i, 0, 10.0f + i}, s.rotation());
    }
  app.seconds(20);  // every projectile ring round, the first civilian waves, the pointers wired

  const int rivalsAtStart = LiveRivals();
  std::vector<double> micros;
  micros.reserve(1 << 20);
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    bench::StartCountingAllocations();
    const auto t0 = std::chrono::steady_clock::now();
    app.frames(1);
    const auto t1 = std::chrono::steady_clock::now();
    allocations += bench::StopCountingAllocations();
    if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    ++frames;
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["mean_us"] = micros.empty() ? 0 : sum / static_cast<double>(micros.size());
  state.counters["p99_us"] = micros.empty() ? 0 : micros[micros.size() * 99 / 100];
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["rivals_start"] = rivalsAtStart;
  state.counters["rivals_end"] = LiveRivals();
  state.counters["civilians"] = static_cast<double>(GameObject::FindGameObjectsWithTag("Pickups").size());
  state.counters["tanks"] = static_cast<double>(GameObject::FindGameObjectsWithTag("Tank").size());
  state.counters["helicopters"] = static_cast<double>(GameObject::FindGameObjectsWithTag("Helicopter").size());
  state.counters["running"] = gm->GameStart ? 1 : 0;
}
BENCHMARK(BM_PlaySceneFrameUnderFire)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
}  // namespace gs
