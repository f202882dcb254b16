#include <benchmark/benchmark.h>

#include <sstream>

#include "shell/CommandLine.h"
#include "shell/LayoutCheckRunner.h"

namespace gs {
namespace {

// `gigastomp --check-layout` at 1280×720 in English, whole: every scene built headless,
// every panel, dialog and notice opened and checked (goal: under 2 s).
void BM_CheckLayoutEveryPanel(benchmark::State& state) {
  ParseResult r = ParseCommandLine({"--check-layout", "--size", "1280x720", "--lang", "en"});
  int problems = 0;
  for (auto _ : state) {
    std::ostringstream out;
    problems = RunLayoutCheck(r.options, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["exit"] = problems;
}
BENCHMARK(BM_CheckLayoutEveryPanel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace gs
