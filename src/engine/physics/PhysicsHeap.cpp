#include "engine/physics/PhysicsHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>

#include "engine/object/SlabPool.h"

namespace gs {

namespace {

// Just before every block: where its slab block starts and how big that is, which Bullet's
// free does not say.
struct alignas(16) Header {
  void* raw;
  std::size_t bytes;
};

SlabPool& blocks() {
  // Never destroyed: Bullet objects held by statics may be freed after main returns.
  static SlabPool* p = new SlabPool();
  return *p;
}

std::size_t live = 0;
bool ours = false;

struct Install {
  Install() {
    btAlignedAllocSetCustomAligned(&PhysicsHeap::Allocate, &PhysicsHeap::Free);
    ours = true;
  }
} install;

}  // namespace

void* PhysicsHeap::Allocate(std::size_t size, int alignment) {
  const std::size_t align = alignment > static_cast<int>(alignof(Header)) ? static_cast<std::size_t>(alignment)
                                                                           : alignof(Header);
  const std::size_t bytes = size + sizeof(Header) + (align - alignof(Header));
  char* raw = static_cast<char*>(blocks().Allocate(bytes));
  const auto start = reinterpret_cast<std::uintptr_t>(raw + sizeof(Header));
  char* p = raw + ((start + align - 1) / align * align - reinterpret_cast<std::uintptr_t>(raw));
  auto* h = reinterpret_cast<Header*>(p) - 1;
  h->raw = raw;
  h->bytes = bytes;
  ++live;
  return p;
}

void PhysicsHeap::Free(void* p) {
  if (!p) return;
  const Header* h = static_cast<Header*>(p) - 1;
  --live;
  blocks().Free(h->raw, h->bytes);
}

bool PhysicsHeap::installed() { return ours; }
std::size_t PhysicsHeap::liveBlocks() { return live; }
const SlabPool& PhysicsHeap::pool() { return blocks(); }

}  // namespace gs
