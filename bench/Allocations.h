#pragma once
#include <atomic>

// The process's allocation counter (operator new is replaced in WreckBench.cpp): counts
// while `gCounting` is set.
extern std::atomic<bool> gCounting;
extern std::atomic<long> gAllocations;
