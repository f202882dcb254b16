/*
 * Keeps one counting span open from start to stop; a stop without a start returns 0.
 */
#include "AllocationCounter.h"

#include <optional>

namespace gs::bench {

namespace {
std::optional<AllocationCounter> gSpan;
}

void StartCountingAllocations() { gSpan.emplace(); }

long StopCountingAllocations() {
  const long n = gSpan ? gSpan->count() : 0;
  gSpan.reset();
  return n;
}

}  // namespace gs::bench
