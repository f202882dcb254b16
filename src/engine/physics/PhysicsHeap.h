#pragma once
#include <cstddef>

namespace gs {

class SlabPool;

// Bullet's memory, from slabs of its own. The physics world makes and drops small blocks all
// through play: a proxy and tree nodes for every object switched on, the pair caches and
// child algorithms of compound bodies that meet, scratch lists inside a compound contact.
// Recycled, those stay off the heap in a steady frame. It takes over Bullet's allocator
// before main, so no block Bullet frees came from elsewhere. Bigger blocks (Bullet's growing
// lists) come from kept blocks of a power-of-two size, a few of each made up front.
class PhysicsHeap {
 public:
  static void* Allocate(std::size_t size, int alignment);
  // One block's layout, for `size` bytes at `align` (16 or more) in a block from a pool
  // whose blocks start at multiples of `poolAlign`: the bytes to take, and where in a block
  // at `raw` the caller's bytes start, a header of kHeaderBytes just before them.
  static constexpr std::size_t kHeaderBytes = 16;
  static std::size_t BlockBytes(std::size_t size, std::size_t align, std::size_t poolAlign);
  static char* Place(char* raw, std::size_t align);
  static void Free(void* p);
  // Keeps at least `perSize` free blocks of every size above the slabs' (2 KiB to 256 KiB,
  // powers of two) for Bullet's lists to grow into. Blocks of those sizes are never given
  // back to the heap, so a list that grows takes one a list left behind.
  static void Reserve(std::size_t perSize);
  // Free blocks held for a block of `bytes` (0 for sizes the slabs serve).
  static std::size_t reservedBlocks(std::size_t bytes);
  // True once Bullet allocates through this heap.
  static bool installed();
  // Blocks handed to Bullet and not yet returned.
  static std::size_t liveBlocks();
  static const SlabPool& pool();
};

}  // namespace gs
