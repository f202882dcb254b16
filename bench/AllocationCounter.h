#pragma once

// Counts the process's heap allocations (global operator new) while a scope is open. The
// hook lives in this benchmark binary only; the game itself never replaces operator new.
namespace gs::bench {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  // Allocations since construction.
  long count() const;

 private:
  long start_;
};

// The same as a start and a stop (one counting span at a time).
void StartCountingAllocations();
long StopCountingAllocations();

}  // namespace gs::bench
