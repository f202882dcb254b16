#pragma once
#include "support/AllocationHook.h"

// The benchmarks count with the tests' operator new hook (compiled into this binary too).
namespace gs::bench {

using AllocationCounter = test::AllocationCount;

// The same as a start and a stop (one counting span at a time).
void StartCountingAllocations();
long StopCountingAllocations();

}  // namespace gs::bench
