#include "engine/physics/PhysicsHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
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

// The least alignment of a block from the pool: its slab blocks have more, its large
// blocks come from operator new (16 bytes on x86-64, only 8 in the browser's wasm32).
constexpr std::size_t kBlockAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(sizeof(Header) == PhysicsHeap::kHeaderBytes);

std::size_t PhysicsHeap::BlockBytes(std::size_t size, std::size_t align, std::size_t poolAlign) {
  // The header, then the way up to the next `align` boundary: the header's end is a
  // multiple of the smaller of the pool's alignment and the header's own.
  return size + sizeof(Header) + (align - std::min(poolAlign, alignof(Header)));
}

char* PhysicsHeap::Place(char* raw, std::size_t align) {
  const auto start = reinterpret_cast<std::uintptr_t>(raw + sizeof(Header));
  return raw + ((start + align - 1) / align * align - reinterpret_cast<std::uintptr_t>(raw));
}

void* PhysicsHeap::Allocate(std::size_t size, int alignment) {
  const std::size_t align = alignment > static_cast<int>(alignof(Header)) ? static_cast<std::size_t>(alignment)
                                                                           : alignof(Header);
  const std::size_t bytes = BlockBytes(size, align, kBlockAlign);
  char* raw = static_cast<char*>(blocks().Allocate(bytes));
  char* p = Place(raw, align);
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
