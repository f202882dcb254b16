#include "support/AllocationHook.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> gOpen{0};
std::atomic<long> gAllocations{0};
}  // namespace

namespace gs::test {
AllocationCount::AllocationCount() : start_(gAllocations.load()) { ++gOpen; }
AllocationCount::~AllocationCount() { --gOpen; }
long AllocationCount::count() const { return gAllocations.load() - start_; }
}  // namespace gs::test

// The replacement every allocation of the test binary goes through; it counts only while a
// counter is open. Memory comes from malloc either way, so sanitizers still see it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gOpen.load(std::memory_order_relaxed) > 0) gAllocations.fetch_add(1, std::memory_order_relaxed);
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
