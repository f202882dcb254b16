#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsFixture.h"

namespace gs::test {
namespace {

// The world's list of moving bodies decides the order Bullet integrates and solves them in,
// so removing bodies must leave it exactly as Bullet's own removal would: found, swapped
// with the last, popped.
class DynamicsWorldTest : public PhysicsTest {
 protected:
  std::vector<const btRigidBody*> Listed() {
    const auto& list = PhysicsSystem::current()->bulletWorld().getNonStaticRigidBodies();
    std::vector<const btRigidBody*> out;
    for (int i = 0; i < list.size(); ++i) out.push_back(list[i]);
    return out;
  }
  static const btRigidBody* BodyOf(GameObject* go) {
    return &go->GetComponent<Rigidbody>()->bulletBody();
  }
  // Bullet's removal, as a model.
  static void RemoveAsBullet(std::vector<const btRigidBody*>& list, const btRigidBody* b) {
    auto it = std::find(list.begin(), list.end(), b);
    if (it == list.end()) return;
    std::iter_swap(it, list.end() - 1);
    list.pop_back();
  }
};

TEST_F(DynamicsWorldTest, RemovingBodiesInAnyOrderLeavesBulletsOrder) {
  struct Case {
    const char* order;
    std::vector<int> removals;  // indices into the bodies made
  };
  const Case cases[] = {
      {"newest first", {7, 6, 5, 4, 3, 2, 1, 0}},
      {"oldest first", {0, 1, 2, 3, 4, 5, 6, 7}},
      {"middle out", {3, 4, 2, 5, 1, 6, 0, 7}},
      {"every other, then the rest", {0, 2, 4, 6, 7, 5, 3, 1}},
  };
  for (const Case& c : cases) {
    std::vector<GameObject*> made;
    std::vector<const btRigidBody*> expected = Listed();
    for (int i = 0; i < 8; ++i) {
      const bool kinematic = i == 2;  // listed as moving too
      made.push_back(BodyBox("b" + std::to_string(i), {i * 3.0f, 10, 0}, Vector3::one(), 1.0f, kinematic));
      expected.push_back(BodyOf(made.back()));
    }
    ASSERT_EQ(Listed(), expected) << c.order;
    for (int r : c.removals) {
      RemoveAsBullet(expected, BodyOf(made[static_cast<size_t>(r)]));
      app.world().DestroyNow(made[static_cast<size_t>(r)]);
      ASSERT_EQ(Listed(), expected) << c.order << ", after removing b" << r;
    }
  }
}

TEST_F(DynamicsWorldTest, BodiesAddedBetweenRemovalsKeepTheirPlaces) {
  std::vector<GameObject*> live;
  std::vector<const btRigidBody*> expected = Listed();
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3; ++i) {
      live.push_back(BodyBox("r" + std::to_string(round) + "-" + std::to_string(i), {i * 3.0f, 10, round * 3.0f}));
      expected.push_back(BodyOf(live.back()));
    }
    // The second oldest goes, then the newest: both paths of the swap.
    for (size_t at : {size_t{1}, live.size() - 2}) {
      RemoveAsBullet(expected, BodyOf(live[at]));
      app.world().DestroyNow(live[at]);
      live.erase(live.begin() + static_cast<long>(at));
      ASSERT_EQ(Listed(), expected) << "round " << round;
    }
    app.frames(2);  // stepping in between changes nothing in the list
    ASSERT_EQ(Listed(), expected) << "round " << round;
  }
}

TEST_F(DynamicsWorldTest, ABodySwitchedOffAndOnIsListedAgainAtTheEnd) {
  GameObject* a = BodyBox("a", {0, 10, 0});
  GameObject* b = BodyBox("b", {3, 10, 0});
  GameObject* c = BodyBox("c", {6, 10, 0});
  std::vector<const btRigidBody*> expected = Listed();
  a->SetActive(false);
  RemoveAsBullet(expected, BodyOf(a));
  ASSERT_EQ(Listed(), expected);
  a->SetActive(true);
  expected.push_back(BodyOf(a));
  ASSERT_EQ(Listed(), expected);
  for (GameObject* go : {b, a, c}) {
    RemoveAsBullet(expected, BodyOf(go));
    app.world().DestroyNow(go);
    ASSERT_EQ(Listed(), expected);
  }
}

}  // namespace
}  // namespace gs::test
