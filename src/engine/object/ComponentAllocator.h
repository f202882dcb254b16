#pragma once
#include <cstddef>

namespace gs {

// Size-class slab allocator for components: components of similar size sit next to each
// other instead of between their objects and transforms, which keeps per-frame dispatch
// over thousands of them cache-friendly. Single-threaded, like the object model.
class ComponentAllocator {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size);
};

}  // namespace gs
