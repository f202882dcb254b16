/*
 * Checks that the pool hands out its clones in a fixed rotation and what state a clone is in when
 * it comes back. SetUp registers a prefab carrying a Probe, gives the pool one ring of three
 * clones and runs a frame so that the ring exists. The tests then call SpawnFromPool and read the
 * Probe to see how often the clone was enabled and handed out, and where it stood when enabled.
 */
#include <gtest/gtest.h>

#include "opponents/IPooledObject.h"
#include "opponents/Kel_ObjectPooler.h"
#include "support/TestApp.h"
#include "engine/object/Prefabs.h"

namespace gs {
namespace {

// Records where it was when switched on, and how often it was handed out.
struct Probe : Component, IPooledObject {
  // Starts away from the origin, so a probe that was never enabled differs from one enabled at {0,
  // 0, 0}.
  Vector3 positionAtEnable{-1, -1, -1};
  int spawns = 0, enables = 0;
  void OnEnable() override {
    ++enables;
    positionAtEnable = transform().position();
  }
  void OnObjectSpawn() override { ++spawns; }
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefabs::Register("Spark", [] {
      GameObject* g = GameObject::Create("Spark");
      g->AddComponent<Probe>();
      return g;
    });
    GameObject* templ = Instantiate(PrefabRef{"Spark"}, {}, {});
    templ->SetActive(false);
    GameObject* host = GameObject::Create("Pool");
    pool = host->AddComponent<Kel_ObjectPooler>();
    pool->_pools.push_back({"Spark", templ, 3});
    app.frames(1);  // the rings are built on the pool's first frame
  }
  TestApp app;
  Kel_ObjectPooler* pool = nullptr;
};

TEST_F(PoolTest, RingOfThreeHandsOutTheOldestAgainOnTheFourthRequest) {
  EXPECT_EQ(Kel_ObjectPooler::instance, pool);
  GameObject* first = pool->SpawnFromPool("Spark", {1, 0, 0}, Quaternion::identity());
  // Taken after the first hand-out because building and activating the clone may already have
  // raised the count; only the change from here on matters.
  const int enablesAfterFirst = first->GetComponent<Probe>()->enables;
  GameObject* second = pool->SpawnFromPool("Spark", {2, 0, 0}, Quaternion::identity());
  GameObject* third = pool->SpawnFromPool("Spark", {3, 0, 0}, Quaternion::identity());
  GameObject* fourth = pool->SpawnFromPool("Spark", {4, 0, 0}, Quaternion::Euler(0, 90, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(fourth, first);
  EXPECT_EQ(fourth->transform().position(), (Vector3{4, 0, 0}));
  auto* probe = fourth->GetComponent<Probe>();
  // One hand-out for the first request and one for the fourth; OnObjectSpawn runs even though the
  // object stayed active.
  EXPECT_EQ(probe->spawns, 2);
  EXPECT_EQ(probe->enables, enablesAfterFirst) << "an object still active is not enabled again";
}

TEST_F(PoolTest, ActivationComesBeforePlacement) {
  GameObject* a = pool->SpawnFromPool("Spark", {5, 5, 5}, Quaternion::identity());
  // The probe saw a position other than the requested one, so OnEnable code cannot rely on the
  // spawn position; OnObjectSpawn is the later hook.
  EXPECT_NE(a->GetComponent<Probe>()->positionAtEnable, (Vector3{5, 5, 5}));
  EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(PoolTest, ObjectSwitchedOffByItsOwnLogicComesBackWhenItsTurnComes) {
  GameObject* a = pool->SpawnFromPool("Spark", {}, {});
  a->SetActive(false);
  pool->SpawnFromPool("Spark", {}, {});
  pool->SpawnFromPool("Spark", {}, {});
  GameObject* again = pool->SpawnFromPool("Spark", {7, 0, 0}, {});
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeSelf());
  // The clone was switched on where its first hand-out had left it, the origin, and moved to {7,
  // 0, 0} only afterwards.
  EXPECT_EQ(a->GetComponent<Probe>()->positionAtEnable, (Vector3{}));
}

TEST_F(PoolTest, UnknownTagLogsAndReturnsNothing) {
  EXPECT_EQ(pool->SpawnFromPool("Confetti", {}, {}), nullptr);
  EXPECT_EQ(app.log().count("no pool with tag 'Confetti'"), 1);
}

TEST_F(PoolTest, DestroyedCloneIsReplaced) {
  GameObject* a = pool->SpawnFromPool("Spark", {}, {});
  Destroy(a);
  // Gives the engine a frame to carry out the destruction before the pool is asked again.
  app.frames(1);
  pool->SpawnFromPool("Spark", {}, {});
  pool->SpawnFromPool("Spark", {}, {});
  // The two calls before this use up the other two places in the ring, so this request lands on
  // the destroyed clone's place.
  GameObject* again = pool->SpawnFromPool("Spark", {1, 2, 3}, {});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->transform().position(), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace gs
