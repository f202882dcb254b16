#pragma once

namespace gs::test {

// Counts the binary's heap allocations (global operator new) while one is alive; the
// replacement lives in the test and benchmark binaries only, never in the game.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  long count() const;

 private:
  long start_;
};

}  // namespace gs::test
