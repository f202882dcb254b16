#include "engine/object/SlabPool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace gs {

SlabPool::~SlabPool() {
  for (void* s : slabs_) ::operator delete(s);
}

void* SlabPool::Allocate(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  // From malloc, as the slabs would be, so a count of operator new calls means the same with
  // and without the sanitizer.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
#else
  if (size == 0 || size > kMaxPooled) return ::operator new(size);
  const std::size_t idx = (size + kGranule - 1) / kGranule - 1;
  const std::size_t bytes = (idx + 1) * kGranule;
  SizeClass& c = classes_[idx];
  if (c.free) {
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
  }
  if (!c.cursor || c.cursor + bytes > c.end) {
    // Through operator new, so allocation counts see a slab taken as the allocation it is;
    // the extra line aligns the slab's blocks to cache lines.
    if (slabs_.size() == slabs_.capacity()) slabs_.reserve(slabs_.size() * 2 + 16);
    char* raw = static_cast<char*>(::operator new(kSlabBytes + kLine));
    slabs_.push_back(raw);
    c.cursor = raw + (kLine - reinterpret_cast<std::uintptr_t>(raw) % kLine) % kLine;
    c.end = c.cursor + kSlabBytes;
  }
  void* p = c.cursor;
  c.cursor += bytes;
  return p;
#endif
}

void SlabPool::Free(void* p, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  (void)size;
  std::free(p);
#else
  if (!p) return;
  if (size == 0 || size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  const std::size_t idx = (size + kGranule - 1) / kGranule - 1;
  auto* n = static_cast<FreeNode*>(p);
  n->next = classes_[idx].free;
  classes_[idx].free = n;
#endif
}

}  // namespace gs
