#pragma once

namespace gs::test {

// Counts the test binary's heap allocations (global operator new) while one is alive.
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
