#pragma once
#include <cstddef>
#include <vector>

namespace gs {

// Size-class slabs: blocks of up to 1 KiB come from 64 KiB slabs, 32-byte classes, and go
// back to a per-class free list for the next block of that class. Larger blocks come from
// the heap. Single-threaded. Under the address sanitizer every block is its own malloc, so
// the sanitizer sees each one.
class SlabPool {
 public:
  SlabPool() = default;
  ~SlabPool();
  SlabPool(const SlabPool&) = delete;
  SlabPool& operator=(const SlabPool&) = delete;

  void* Allocate(std::size_t size);
  void Free(void* p, std::size_t size);
  // Slabs taken from the heap so far: flat once a scene's churn has its blocks.
  std::size_t slabCount() const { return slabs_.size(); }

 private:
  static constexpr std::size_t kGranule = 32;
  static constexpr std::size_t kMaxPooled = 1024;
  static constexpr std::size_t kClasses = kMaxPooled / kGranule;
  static constexpr std::size_t kSlabBytes = 64 * 1024;
  static constexpr std::size_t kLine = 64;
  struct FreeNode {
    FreeNode* next;
  };
  struct SizeClass {
    FreeNode* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
  };
  SizeClass classes_[kClasses];
  std::vector<void*> slabs_;
};

}  // namespace gs
