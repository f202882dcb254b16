#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/diag/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

// Every iteration changes all 100 values, so each Save() is one full-durability commit.
void BM_SaveHundredChangedKeys(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gigastomp-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::filesystem::path dir = pattern;
  gs::Log::SetEcho(false);
  {
    gs::SettingsStore store(dir / "settings.db");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("setting." + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
      ++round;
      for (int i = 0; i < 100; ++i) store.SetInt(keys[i], round * 1000 + i);
      if (!store.Save()) {
        state.SkipWithError("Save failed");
        break;
      }
    }
    state.SetItemsProcessed(state.iterations() * 100);
  }
  gs::Log::SetEcho(true);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveHundredChangedKeys);

}  // namespace
