#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/diag/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

using Writer = gs::SettingsStore::Writer;

std::filesystem::path MakeDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gigastomp-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// What a save costs the thread that calls it, for range(0) changed keys out of 100 stored,
// with the writer thread (range(1) = 0) or committing inline as before (range(1) = 1). The
// game saves a few times a second at most; the benchmark leaves the writer 2 ms between
// saves, which is already far more often. p50/p99 of the call itself, in milliseconds.
void BM_SaveCostOnTheCallingThread(benchmark::State& state) {
  const std::filesystem::path dir = MakeDir();
  if (dir.empty()) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const int changed = static_cast<int>(state.range(0));
  const Writer writer = state.range(1) == 0 ? Writer::Thread : Writer::Inline;
  gs::Log::SetEcho(false);
  std::vector<double> ms;
  {
    gs::SettingsStore store(dir / "settings.db", gs::SettingsStore::Access::ReadWrite, writer);
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("setting." + std::to_string(i));
    for (int i = 0; i < 100; ++i) store.SetInt(keys[static_cast<size_t>(i)], i);
    store.Flush();
    ms.reserve(4096);
    int round = 0;
    for (auto _ : state) {
      ++round;
      for (int i = 0; i < changed; ++i) store.SetInt(keys[static_cast<size_t>(i)], round * 1000 + i);
      const auto t0 = std::chrono::steady_clock::now();
      const bool ok = store.Save();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      if (!ok) {
        state.SkipWithError("Save failed");
        break;
      }
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      state.ResumeTiming();
    }
    if (!store.Flush()) state.SkipWithError("Flush failed");
  }
  gs::Log::SetEcho(true);
  std::filesystem::remove_all(dir);
  std::sort(ms.begin(), ms.end());
  auto pct = [&](double p) { return ms.empty() ? 0.0 : ms[static_cast<size_t>(p * static_cast<double>(ms.size() - 1))]; };
  state.counters["save_p50_ms"] = pct(0.5);
  state.counters["save_p99_ms"] = pct(0.99);
  state.counters["save_max_ms"] = ms.empty() ? 0.0 : ms.back();
}
BENCHMARK(BM_SaveCostOnTheCallingThread)
    ->ArgNames({"keys", "inline"})
    ->Args({1, 0})
    ->Args({100, 0})
    ->Args({1, 1})
    ->Args({100, 1})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
