#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/TestApp.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "play/PickupPool.h"
#include "play/SpawnPickUps.h"
#include "play/destroyMe.h"

namespace gs {
namespace {

// A building with a drop table whose rows clone counted, named templates.
class SpawnPickUpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      const std::string name = "row" + std::to_string(i);
      Prefabs::Register("Drop/" + name, [name] { return GameObject::Create(name); });
    }
    building = GameObject::Create("building");
    building->transform().SetPosition({3, 0, -4});
    drop = building->AddComponent<SpawnPickUps>();
  }
  void Table(const std::vector<int>& priorities, bool withPrefabs = true) {
    auto t = std::make_shared<SpawnItems>();
    for (size_t i = 0; i < priorities.size(); ++i)
      t->_pickupItems.push_back({PickupType::Coins, priorities[i],
                                 withPrefabs ? PrefabRef{"Drop/row" + std::to_string(i)} : PrefabRef{}});
    drop->spawnItems = t;
  }
  // Which row dropped on one call (-1: nothing), read from the clones that appeared.
  int DropOnce() {
    const size_t before = app.world().objectCount();
    drop->SpawnPickableItem();
    if (app.world().objectCount() == before) return -1;
    for (int i = 0; i < 4; ++i)
      if (GameObject* g = GameObject::Find("row" + std::to_string(i))) {
        DestroyImmediate(g);
        return i;
      }
    return -2;
  }

  TestApp app;
  GameObject* building = nullptr;
  SpawnPickUps* drop = nullptr;
};

TEST_F(SpawnPickUpsTest, EachDrawDropsTheRowItsNumberFallsInAndTheLastRowNever) {
  Table({30, 20, 50});
  std::map<int, int> seen;
  for (int n = 0; n < 600; ++n) {
    const int row = DropOnce();
    const int r = drop->lastDraw();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 100);
    const int expected = r < 30 ? 0 : r < 50 ? 1 : -1;
    ASSERT_EQ(row, expected) << "draw " << r;
    ++seen[row];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[-1], 0);
  EXPECT_EQ(seen.count(2), 0u) << "the last row is the no-drop weight";
}

TEST_F(SpawnPickUpsTest, DegenerateTablesDropAsTheirWeightsSay) {
  struct Case {
    std::vector<int> priorities;
    int expected;  // row that always drops, or -1 for never
  } cases[] = {
      {{1, 0}, 0},          // total 1, r is always 0
      {{0, 5}, -1},         // nothing ever drops
      {{7}, -1},            // a single row is only the no-drop row
      {{}, -1},             // no rows at all
      {{0, 0}, -1},         // no weight at all
      {{-5, 2, 0}, -1},     // a total below zero must not draw into row 0
  };
  for (const Case& c : cases) {
    Table(c.priorities);
    for (int n = 0; n < 20; ++n) ASSERT_EQ(DropOnce(), c.expected) << ::testing::PrintToString(c.priorities);
  }
}

TEST_F(SpawnPickUpsTest, ADropAppearsTenUnitsOffOnEveryAxisUnparented) {
  Table({1, 0});
  drop->SpawnPickableItem();
  GameObject* g = GameObject::Find("row0");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->transform().position(), (Vector3{13, 10, 6}));
  EXPECT_EQ(g->transform().parent(), nullptr);
}

// Drops of one kind reuse a pickup that was collected or timed out (switched off) in an
// earlier frame, placed and at rest as a fresh one; one still out is never taken, nor one
// collected in this frame (another contact of that physics step may still reach it), and a
// destroyed one is replaced.
TEST_F(SpawnPickUpsTest, ASwitchedOffPickupIsUsedAgainForTheNextDropOfItsKind) {
  InstallPhysics(app);
  Prefabs::Register("Drop/ball", [] {
    GameObject* g = GameObject::Create("ball");
    g->AddComponent<Rigidbody>()->setUseGravity(false);
    g->AddComponent<SphereCollider>(1.0f);
    return g;
  });
  auto t = std::make_shared<SpawnItems>();
  t->_pickupItems = {{PickupType::Coins, 1, PrefabRef{"Drop/ball"}}, {PickupType::Coins, 0, PrefabRef{}}};
  drop->spawnItems = t;
  const PrefabRef ball{"Drop/ball"};

  drop->SpawnPickableItem();
  GameObject* first = GameObject::Find("ball");
  ASSERT_TRUE(first);
  drop->SpawnPickableItem();
  EXPECT_EQ(PickupPool::made(ball), 2) << "the first is still out";
  auto* rb = first->GetComponent<Rigidbody>();
  rb->setVelocity({4, 0, 0});
  app.frames(3);

  first->SetActive(false);  // collected
  drop->SpawnPickableItem();
  EXPECT_FALSE(first->activeSelf()) << "not in the frame it was collected in";
  EXPECT_EQ(PickupPool::made(ball), 3);

  app.frames(1);
  building->transform().SetPosition({-20, 0, 5});
  const size_t objects = app.world().objectCount();
  drop->SpawnPickableItem();
  EXPECT_EQ(app.world().objectCount(), objects) << "no new object for the drop";
  EXPECT_EQ(PickupPool::made(ball), 3);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().position(), (Vector3{-10, 10, 15}));
  EXPECT_EQ(rb->velocity(), Vector3::zero()) << "at rest, as a fresh one";
  app.frames(2);
  EXPECT_EQ(first->transform().position(), (Vector3{-10, 10, 15})) << "it stays where it was dropped";

  DestroyImmediate(first);
  drop->SpawnPickableItem();
  EXPECT_EQ(PickupPool::made(ball), 3) << "the destroyed one left the pool, a new one took its place";
}

TEST_F(SpawnPickUpsTest, PreparedPickupsServeTheFirstDropsOfEachKindAndWaitSwitchedOff) {
  Table({3, 2, 0, 5});  // rows 0-2 can drop (row 2 by a zero chance); the last drops nothing
  PickupPool::Prepare(*drop->spawnItems);
  for (int i = 0; i < 3; ++i) {
    const PrefabRef row{"Drop/row" + std::to_string(i)};
    EXPECT_EQ(PickupPool::made(row), 2) << "row " << i;
  }
  EXPECT_EQ(PickupPool::made(PrefabRef{"Drop/row3"}), 0) << "the no-drop row is never made";
  EXPECT_EQ(GameObject::Find("row0"), nullptr) << "prepared ones wait switched off";
  PickupPool::Prepare(*drop->spawnItems);
  EXPECT_EQ(PickupPool::made(PrefabRef{"Drop/row0"}), 2) << "preparing again adds none";

  app.frames(1);
  const size_t objects = app.world().objectCount();
  drop->instantiateItem(0);
  drop->instantiateItem(0);
  EXPECT_EQ(app.world().objectCount(), objects) << "two drops of a kind build nothing";
  drop->instantiateItem(0);
  EXPECT_GT(app.world().objectCount(), objects) << "a third one out at once is made";
  EXPECT_EQ(PickupPool::made(PrefabRef{"Drop/row0"}), 3);
}

TEST_F(SpawnPickUpsTest, AMissingTableOrTemplateIsLoggedAndDropsNothing) {
  drop->spawnItems = nullptr;
  EXPECT_EQ(DropOnce(), -1);
  EXPECT_TRUE(app.log().contains("has no drop table"));
  Table({1, 0}, false);
  EXPECT_EQ(DropOnce(), -1);
  EXPECT_TRUE(app.log().contains("has no pickup template"));
}

TEST(destroyMeTest, SwitchesOffAfterItsTimerAndRestartsOnEverySwitchOn) {
  TestApp app;
  GameObject* g = GameObject::Create("pickup", nullptr, false);
  g->AddComponent<destroyMe>()->deathtimer = 2;
  g->SetActive(true);
  app.seconds(1.5);
  g->SetActive(false);
  g->SetActive(true);
  app.seconds(1.8);
  EXPECT_TRUE(g->activeSelf()) << "the second switch-on gets a full wait";
  app.seconds(0.4);
  EXPECT_FALSE(g->activeSelf());
}

}  // namespace
}  // namespace gs
