#include <benchmark/benchmark.h>

#include "city/CityGenerator.h"
#include "content/ContentLoader.h"

namespace {

// The default city as the play scene builds it: from the parsed config to a full layout.
void BM_GenerateDefaultCity(benchmark::State& state) {
  gs::Loaded<gs::CityConfig> config = gs::ContentLoader::LoadCity(gs::ContentLoader::DefaultDir());
  if (!config) {
    state.SkipWithError(config.error().ToString().c_str());
    return;
  }
  size_t placements = 0;
  for (auto _ : state) {
    gs::CityLayout city = gs::CityGenerator::Generate(config.value());
    placements = city.PlacementCount();
    benchmark::DoNotOptimize(city);
  }
  state.counters["placements"] = static_cast<double>(placements);
}
BENCHMARK(BM_GenerateDefaultCity)->Unit(benchmark::kMillisecond);

// Reading and checking every content file, the city included.
void BM_LoadAllContent(benchmark::State& state) {
  for (auto _ : state) {
    gs::Loaded<gs::GameContent> content = gs::ContentLoader::LoadAll();
    if (!content) {
      state.SkipWithError(content.error().ToString().c_str());
      break;
    }
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
