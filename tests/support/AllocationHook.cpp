#include "support/AllocationHook.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> gOpen{0};
std::atomic<long> gAllocations{0};
// GS_ALLOC_TRACE=N prints the call stacks of the first N allocations counted, to find them.
long gTraceLeft = -1;
thread_local bool gInTrace = false;

void Trace() {
  if (gTraceLeft < 0) {
    const char* env = std::getenv("GS_ALLOC_TRACE");
    gTraceLeft = env ? std::atol(env) : 0;
  }
  if (gTraceLeft == 0 || gInTrace) return;
  --gTraceLeft;
  gInTrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  std::fputs("--- allocation\n", stderr);
  backtrace_symbols_fd(frames, n, STDERR_FILENO);
  gInTrace = false;
}
}  // namespace

namespace gs::test {
AllocationCount::AllocationCount() : start_(gAllocations.load()) { ++gOpen; }
AllocationCount::~AllocationCount() { --gOpen; }
long AllocationCount::count() const { return gAllocations.load() - start_; }
}  // namespace gs::test

// The replacement every allocation of the binary (tests or benchmarks) goes through; it
// counts only while a counter is open. Memory comes from malloc either way, so sanitizers
// still see it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gOpen.load(std::memory_order_relaxed) > 0 && !gInTrace) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return operator new(n, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
