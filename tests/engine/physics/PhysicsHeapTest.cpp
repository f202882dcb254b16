#include "engine/physics/PhysicsHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "engine/object/SlabPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationHook.h"

namespace gs {
namespace {

// Makes a body and a post, and returns how many Bullet blocks they hold while they exist.
size_t BuildAndDestroy() {
  const size_t before = PhysicsHeap::liveBlocks();
  GameObject* crate = GameObject::Create("crate");
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  GameObject* post = GameObject::Create("post");
  post->AddComponent<BoxCollider>();
  const size_t held = PhysicsHeap::liveBlocks() - before;
  DestroyImmediate(crate);
  DestroyImmediate(post);
  return held;
}

TEST(PhysicsHeapTest, BulletTakesItsBlocksFromTheHeapAndGivesThemBack) {
  ASSERT_TRUE(PhysicsHeap::installed());
  TestApp app;
  InstallPhysics(app);
  BuildAndDestroy();  // the world keeps a spare tree node or two from its first objects
  const size_t before = PhysicsHeap::liveBlocks();
  // The bodies, shapes, proxies and tree nodes the world makes are Bullet's blocks.
  EXPECT_GT(BuildAndDestroy(), 4u);
  EXPECT_EQ(PhysicsHeap::liveBlocks(), before);
}

struct BlockCase {
  size_t size;
  int alignment;
};

class PhysicsHeapBlocks : public ::testing::TestWithParam<BlockCase> {};

// Bullet asks for 16-byte alignment, now and then more; blocks beyond the slabs' sizes come
// from the heap. Every block must be aligned as asked, hold what is written into it, and be
// freed without touching its neighbours.
TEST_P(PhysicsHeapBlocks, AreAlignedAndKeepTheirContents) {
  const BlockCase c = GetParam();
  void* blocks[3];
  for (int i = 0; i < 3; ++i) {
    blocks[i] = PhysicsHeap::Allocate(c.size, c.alignment);
    ASSERT_NE(blocks[i], nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % static_cast<std::uintptr_t>(c.alignment), 0u);
    std::memset(blocks[i], 0x40 + i, c.size);
  }
  PhysicsHeap::Free(blocks[1]);
  for (int i : {0, 2}) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    EXPECT_EQ(bytes[0], 0x40 + i);
    EXPECT_EQ(bytes[c.size - 1], 0x40 + i);
  }
  PhysicsHeap::Free(blocks[0]);
  PhysicsHeap::Free(blocks[2]);
  PhysicsHeap::Free(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhysicsHeapBlocks,
                         ::testing::Values(BlockCase{1, 16}, BlockCase{48, 16}, BlockCase{1000, 16},
                                           BlockCase{4000, 16}, BlockCase{100, 64}, BlockCase{3000, 128}));

// Wherever a pool block starts (operator new gives 16-byte blocks on x86-64 but only 8-byte
// ones in the browser), the header and the caller's bytes fit inside it, aligned as asked.
TEST(PhysicsHeapTest, BlocksFitWhereverThePoolsBlockStarts) {
  alignas(256) static char arena[8192];
  for (std::size_t poolAlign : {8u, 16u, 32u}) {
    for (std::size_t align : {16u, 64u, 128u}) {
      for (std::size_t size : {1u, 100u, 3000u}) {
        const std::size_t bytes = PhysicsHeap::BlockBytes(size, align, poolAlign);
        for (std::size_t offset = 0; offset < 256; offset += poolAlign) {
          char* raw = arena + offset;
          char* p = PhysicsHeap::Place(raw, align);
          const std::string at = "pool " + std::to_string(poolAlign) + ", align " + std::to_string(align) +
                                 ", size " + std::to_string(size) + ", offset " + std::to_string(offset);
          EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u) << at;
          EXPECT_GE(p - raw, static_cast<std::ptrdiff_t>(PhysicsHeap::kHeaderBytes)) << at;
          EXPECT_LE(p + size, raw + bytes) << at;
        }
      }
    }
  }
}

// A pooled projectile: its collider leaves the world when it is switched off and enters it
// again when it is fired. Once its blocks exist, that costs the heap nothing.
TEST(PhysicsHeapTest, AColliderSwitchedOffAndOnReusesItsBlocks) {
  TestApp app;
  InstallPhysics(app);
  GameObject* ground = GameObject::Create("ground");
  ground->AddComponent<BoxCollider>(Vector3{20, 1, 20});
  GameObject* shot = GameObject::Create("shot");
  shot->AddComponent<Rigidbody>()->setUseGravity(false);
  shot->AddComponent<SphereCollider>(0.3f);
  app.frames(2);
  for (int i = 0; i < 3; ++i) {
    shot->SetActive(false);
    app.frames(1);
    shot->SetActive(true);
    app.frames(1);
  }
  const size_t slabs = PhysicsHeap::pool().slabCount();
  test::AllocationCount count;
  for (int i = 0; i < 50; ++i) {
    shot->SetActive(false);
    app.frames(1);
    shot->SetActive(true);
    app.frames(1);
  }
  EXPECT_EQ(count.count(), 0);
  EXPECT_EQ(PhysicsHeap::pool().slabCount(), slabs);
}

// Bullet's lists double on a new high of contacts. Blocks too big for the slabs come from
// blocks kept up front, and a list that grows takes the one a list gave back: the heap is
// not touched while lists grow and shrink within what was kept.
TEST(PhysicsHeapTest, GrowingListsTakeKeptBlocksNotTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under the address sanitizer every block is its own";
#endif
  PhysicsHeap::Reserve(2);
  const size_t sizes[] = {1500, 2048, 5000, 16000, 40000, 100000, 250000};
  for (size_t size : sizes) EXPECT_GE(PhysicsHeap::reservedBlocks(size + PhysicsHeap::kHeaderBytes), 2u) << size;
  EXPECT_EQ(PhysicsHeap::reservedBlocks(800), 0u) << "the slabs serve small blocks";
  test::AllocationCount count;
  for (int round = 0; round < 3; ++round) {
    void* held[2][std::size(sizes)];
    for (auto& pass : held)
      for (size_t i = 0; i < std::size(sizes); ++i) {
        pass[i] = PhysicsHeap::Allocate(sizes[i], 16);
        std::memset(pass[i], 0x5A, sizes[i]);
      }
    for (auto& pass : held)
      for (void* p : pass) PhysicsHeap::Free(p);
  }
  EXPECT_EQ(count.count(), 0);
  // Beyond what was kept, the heap serves, and the block is kept after it is freed.
  const size_t kept = PhysicsHeap::reservedBlocks(100000 + PhysicsHeap::kHeaderBytes);
  std::vector<void*> many;
  for (size_t i = 0; i <= kept; ++i) many.push_back(PhysicsHeap::Allocate(100000, 16));
  for (void* p : many) PhysicsHeap::Free(p);
  EXPECT_EQ(PhysicsHeap::reservedBlocks(100000 + PhysicsHeap::kHeaderBytes), kept + 1);
}

}  // namespace
}  // namespace gs
