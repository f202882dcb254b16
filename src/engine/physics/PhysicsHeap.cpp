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

// Blocks too big for the slabs: a free list per power of two from 2 KiB to 256 KiB. Bullet's
// lists (manifolds, islands, the solver's bodies) double on a new high of contacts; the
// blocks they leave behind wait here for the next list that grows, and Reserve makes some
// of each size before play, so growing a list in play does not take from the heap.
constexpr int kFirstLargeShift = 11, kLastLargeShift = 18;
constexpr std::size_t kSlabbed = 1024;
constexpr std::size_t kLargest = std::size_t{1} << kLastLargeShift;
struct LargeNode {
  LargeNode* next;
};
LargeNode* large[kLastLargeShift - kFirstLargeShift + 1] = {};
std::size_t largeFree[kLastLargeShift - kFirstLargeShift + 1] = {};

int LargeClass(std::size_t bytes) {
  int shift = kFirstLargeShift;
  while ((std::size_t{1} << shift) < bytes) ++shift;
  return shift - kFirstLargeShift;
}
bool IsLarge(std::size_t bytes) { return bytes > kSlabbed && bytes <= kLargest; }

#if !defined(__SANITIZE_ADDRESS__)
void PushLarge(int c, void* p) {
  auto* n = static_cast<LargeNode*>(p);
  n->next = large[c];
  large[c] = n;
  ++largeFree[c];
}
#endif

void* TakeBlock(std::size_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer every block stays its own, as in the slab pool.
  if (IsLarge(bytes)) {
    const int c = LargeClass(bytes);
    if (LargeNode* n = large[c]) {
      large[c] = n->next;
      --largeFree[c];
      return n;
    }
    return ::operator new(std::size_t{1} << (c + kFirstLargeShift));
  }
#endif
  return blocks().Allocate(bytes);
}

void GiveBlock(void* raw, std::size_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
  if (IsLarge(bytes)) {
    PushLarge(LargeClass(bytes), raw);
    return;
  }
#endif
  blocks().Free(raw, bytes);
}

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
  char* raw = static_cast<char*>(TakeBlock(bytes));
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
  GiveBlock(h->raw, h->bytes);
}

void PhysicsHeap::Reserve(std::size_t perSize) {
#if !defined(__SANITIZE_ADDRESS__)
  for (int c = 0; c <= kLastLargeShift - kFirstLargeShift; ++c)
    while (largeFree[c] < perSize) PushLarge(c, ::operator new(std::size_t{1} << (c + kFirstLargeShift)));
#else
  (void)perSize;
#endif
}

std::size_t PhysicsHeap::reservedBlocks(std::size_t bytes) {
  return IsLarge(bytes) ? largeFree[LargeClass(bytes)] : 0;
}

bool PhysicsHeap::installed() { return ours; }
std::size_t PhysicsHeap::liveBlocks() { return live; }
const SlabPool& PhysicsHeap::pool() { return blocks(); }

}  // namespace gs
