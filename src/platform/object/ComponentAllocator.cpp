/*
 * Hands out memory blocks by size class, so that freed blocks are used again without a trip to the
 * heap. Allocate takes a freed block if its class has one and otherwise cuts the next from the
 * class's current slab. Slabs are given back only when the static pools are destroyed. The pools
 * take no lock, so calls must not overlap across threads.
 */
#include "platform/object/ComponentAllocator.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace gs {

namespace {

constexpr std::size_t kGranule = 32;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

// The link is written into the freed block itself, so free lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};

struct Pools {
  SizeClass classes[kClasses];
  std::vector<void*> slabs;
  ~Pools() {
    for (void* s : slabs) std::free(s);
  }
};

#if !defined(__SANITIZE_ADDRESS__)
Pools& pools() {
  static Pools p;
  return p;
}
#endif

}  // namespace

void* ComponentAllocator::Allocate(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  // Let the sanitizer see every allocation; from malloc, as the pool's slabs would be, so a
  // count of operator new calls means the same with and without it.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
#else
  if (size == 0 || size > kMaxPooled) return ::operator new(size);
  // Rounds up to a class: 32 bytes give index 0, while 33 give index 1 and a 64-byte block.
  std::size_t idx = (size + kGranule - 1) / kGranule - 1;
  std::size_t bytes = (idx + 1) * kGranule;
  SizeClass& c = pools().classes[idx];
  if (c.free) {
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
  }
  // A tail too short for a block stays unused: a slab holds 682 blocks of 96 bytes, with 64 left
  // over.
  if (c.cursor + bytes > c.end || !c.cursor) {
    void* slab = std::aligned_alloc(64, kSlabBytes);
    if (!slab) throw std::bad_alloc();
    pools().slabs.push_back(slab);
    c.cursor = static_cast<char*>(slab);
    c.end = c.cursor + kSlabBytes;
  }
  void* p = c.cursor;
  c.cursor += bytes;
  return p;
#endif
}

// The size must be the one passed to Allocate, as it alone picks the free list.
void ComponentAllocator::Free(void* p, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  std::free(p);
#else
  if (!p) return;
  if (size == 0 || size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  std::size_t idx = (size + kGranule - 1) / kGranule - 1;
  auto* n = static_cast<FreeNode*>(p);
  n->next = pools().classes[idx].free;
  pools().classes[idx].free = n;
#endif
  (void)size;
}

}  // namespace gs
