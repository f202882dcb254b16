#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchPlay.h"
#include "arena/xpAnimal.h"
#include "opponents/Kel_ObjectPooler.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "play/GameManager.h"
#include "play/health.h"
#include "scenes/SceneRegistry.h"
#include "content/ContentLoader.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/PlayPrefabs.h"
#include "scenes/play/PlayScene.h"

namespace gs {
namespace {

const std::vector<const char*> kEffects = {"BuildingExplosion", "CarExplosion", "SmallExplosion",
                                           "StonesEffect",      "ColorSplash",  "VFX-Elec"};
const std::vector<const char*> kProjectiles = {"DroneBullets", "ChopperBullets", "TankRockets"};

// 1,000 hand-outs from the shipped rings of `tags`. With `switchOff` each object is switched
// off again, as if it had finished, so every hand-out re-activates, moves and re-launches a
// clone; without, the rings hand out objects still in use (only moved and re-launched). The
// rings go round before timing starts (a burst sizes its buffer on its first play).
void PoolHandOuts(benchmark::State& state, const std::vector<const char*>& tags, bool switchOff) {
  TestApp app;
  Loaded<GameContent> content = ContentLoader::LoadAll();
  if (!content) {
    state.SkipWithError(content.error().ToString().c_str());
    return;
  }
  PlayPrefabs::Register();
  auto* pool = GameObject::Create("Pool")->AddComponent<Kel_ObjectPooler>();
  PlayPrefabs::AddPools(*pool, content->pools);
  app.frames(1);
  const size_t kinds = tags.size();
  auto handOut = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const float x = static_cast<float>(i % 37);
      GameObject* obj = pool->SpawnFromPool(tags[static_cast<size_t>(i) % kinds], {x, 0, -x}, Quaternion::identity());
      if (switchOff) obj->SetActive(false);
    }
  };
  handOut(200);
  long allocations = 0;
  for (auto _ : state) {
    bench::AllocationCounter counter;
    handOut(1000);
    allocations = counter.count();
  }
  state.counters["allocations_per_1000"] = static_cast<double>(allocations);
  state.counters["per_handout"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0, benchmark::Counter::kIsRate |
                                                                             benchmark::Counter::kInvert);
}
void BM_PoolThousandEffectHandOuts(benchmark::State& state) { PoolHandOuts(state, kEffects, true); }
void BM_PoolThousandEffectHandOutsInUse(benchmark::State& state) { PoolHandOuts(state, kEffects, false); }
void BM_PoolThousandProjectileHandOuts(benchmark::State& state) { PoolHandOuts(state, kProjectiles, true); }
BENCHMARK(BM_PoolThousandEffectHandOuts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolThousandEffectHandOutsInUse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolThousandProjectileHandOuts)->Unit(benchmark::kMicrosecond);

// The shipped play scene, level 1, a few seconds in.
struct PlayScene {
  TestApp app;
  bool ok = false;
  PlayScene() {
    bench::SetUpGameFor(app, {"--scene", "play", "--level", "1"});
    SceneManager::LoadSceneNow(SceneIndex::Play);
    app.seconds(7);
    ok = GameManager::Instance && GameManager::Instance->CurrentPlayer;
  }
};

// One frame (with exactly one physics step) of the play scene in which `state.range(0)`
// buildings of the city's plan (fresh copies, beside the city) are felled by the creature at
// once: 50 explosions from a ring of 6, 50 bodies turned loose. Making and clearing away the
// buildings is done while timing is paused; range 0 is the same frame with nothing felled.
void BM_FrameWithBuildingsCollapsing(benchmark::State& state) {
  PlayScene scene;
  if (!scene.ok) {
    state.SkipWithError("play scene did not start");
    return;
  }
  const auto& plan = PlayContent::Get()->cityLayout.buildings;
  auto* attacker = GameManager::Instance->CurrentPlayer->GetComponent<xpAnimal>();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    GameObject* holder = GameObject::Create("Felled");
    holder->transform().SetPosition({600, 0, 0});
    std::vector<health*> buildings;
    for (int i = 0; i < n; ++i) {
      GameObject* b = CityBuilder::BuildPlacement(plan[static_cast<size_t>(i) % plan.size()], &holder->transform());
      buildings.push_back(b->GetComponent<health>());
    }
    scene.app.frames(1);  // their first frame: points filled
    state.ResumeTiming();
    for (health* h : buildings) h->TakeDamage(h->_totalhealth, attacker);
    scene.app.Frame(Time::fixedDeltaTime());
    state.PauseTiming();
    DestroyImmediate(holder);
    scene.app.frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameWithBuildingsCollapsing)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
