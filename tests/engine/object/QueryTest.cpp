/*
 * Looks objects and components up by tag, type, name and path, makes objects from prefabs, and
 * checks the statics reset and the arithmetic of parenting. The small component types carry a
 * value or note their Awake, so that a test can tell which instance a query returned and what was
 * already in place when Awake ran. Lookups are checked right after each change, with no frame in
 * between, so tags, activity and immediate destruction must take effect at once.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"

namespace gs {
namespace {

struct Marker : Component {
  int value = 0;
};
// Derives from Marker so that a query for the base finds it, while a query for Special must pass
// over plain Markers.
struct Special : Marker {};
// Keeps its notes in statics because Awake runs inside Instantiate, before the caller has a
// pointer to the clone. They outlast a test, so the count is set to zero before use.
struct Waker : Component {
  static inline int awakeCalls = 0;
  static inline Vector3 positionAtAwake{};
  void Awake() override {
    ++awakeCalls;
    positionAtAwake = transform().position();
  }
};

class QueryTest : public ::testing::Test {
 protected:
  TestApp app;
};

TEST_F(QueryTest, FindWithTagReturnsFirstActiveInCreationOrder) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  c->setTag("Cars");
  a->setTag("Cars");  // tagged later, but created first
  b->setTag("Cars");
  EXPECT_EQ(GameObject::FindWithTag("Cars"), a);
  a->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Cars"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cars"), (std::vector<GameObject*>{b, c}));
  b->setTag("Bikes");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cars"), (std::vector<GameObject*>{c}));
  EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
  // The object a still has the tag but is inactive, so with c gone nothing active is left to find.
  DestroyImmediate(c);
  EXPECT_EQ(GameObject::FindWithTag("Cars"), nullptr);
}

TEST_F(QueryTest, GetComponentFamily) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", &root->transform());
  // The chain is root (1), mid (2), leaf (3), with only leaf inactive. Parent queries begin at the
  // object itself and go up; child queries go down and skip leaf unless passed true.
  GameObject* leaf = GameObject::Create("leaf", &mid->transform(), false);
  root->AddComponent<Marker>()->value = 1;
  leaf->AddComponent<Special>()->value = 3;
  mid->AddComponent<Marker>()->value = 2;

  EXPECT_EQ(mid->GetComponent<Special>(), nullptr);
  EXPECT_EQ(leaf->GetComponent<Marker>()->value, 3) << "derived types match a base query";
  EXPECT_EQ(leaf->GetComponentInParent<Marker>()->value, 3);
  EXPECT_EQ(mid->GetComponentInParent<Special>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Special>(), nullptr) << "inactive children skipped";
  EXPECT_EQ(root->GetComponentInChildren<Special>(true)->value, 3);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
  // A path lookup from a transform reaches the inactive leaf, unlike GameObject::Find below.
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
  EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(GameObject::Find("mid"), mid);
}

TEST_F(QueryTest, InstantiatePlacesThenActivates) {
  Waker::awakeCalls = 0;
  // The builder makes an ordinary active object, on which AddComponent would awake the Waker at
  // once. One Awake at {1, 2, 3} shows that Instantiate holds activation back until the pose is
  // set.
  Prefabs::Register("Crate", [] {
    GameObject* g = GameObject::Create("Crate");
    g->AddComponent<Waker>();
    GameObject::Create("Lid", &g->transform());
    return g;
  });
  GameObject* parent = GameObject::Create("parent");
  // Moved off the origin to show that the position given to Instantiate is in world space: x must
  // read 1, not 11.
  parent->transform().SetPosition({10, 0, 0});
  GameObject* clone = Instantiate(PrefabRef{"Crate"}, {1, 2, 3}, Quaternion::Euler(0, 90, 0), &parent->transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(Waker::awakeCalls, 1) << "Awake inside Instantiate";
  EXPECT_EQ(Waker::positionAtAwake, (Vector3{1, 2, 3})) << "Awake already sees the final pose";
  EXPECT_EQ(clone->transform().parent(), &parent->transform());
  EXPECT_NEAR(clone->transform().position().x, 1.0f, 1e-5f);
  EXPECT_EQ(clone->prefabName(), "Crate");
  GameObject* again = Instantiate(clone, {0, 0, 0}, Quaternion::identity());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->transform().Find("Lid"), nullptr);
  EXPECT_EQ(Waker::awakeCalls, 2);
}

TEST_F(QueryTest, InstantiateUnknownPrefabLogsAndReturnsNull) {
  EXPECT_EQ(Instantiate(PrefabRef{"Nope"}), nullptr);
  EXPECT_TRUE(app.log().contains("no prefab named 'Nope'"));
}

struct Registry {
  static inline int counter = 0;
  static inline GameObject* instance = nullptr;
};
// The body runs when an app is created. A pointer such as instance needs it most, as it would
// otherwise still refer to an object of an earlier app.
GS_RESET_STATICS(QueryTestRegistry) {
  Registry::counter = 0;
  Registry::instance = nullptr;
}

TEST(StaticsTest, CreatingAnAppResetsRegisteredStatics) {
  {
    TestApp app;
    Registry::counter = 41;
  }
  TestApp app;
  EXPECT_EQ(Registry::counter, 0);
}

TEST_F(QueryTest, TransformParentingKeepsWorldPose) {
  GameObject* p = GameObject::Create("p");
  p->transform().SetPosition({5, 0, 0});
  p->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  p->transform().SetLocalScale({2, 2, 2});
  GameObject* c = GameObject::Create("c");
  c->transform().SetPosition({5, 0, 4});
  // The offset from p is (0, 0, 4). Undoing the yaw gives (-4, 0, 0), and undoing the scale of 2
  // gives a local x of -2.
  c->transform().SetParent(&p->transform(), true);
  Vector3 w = c->transform().position();
  EXPECT_NEAR(w.x, 5, 1e-4);
  EXPECT_NEAR(w.z, 4, 1e-4);
  EXPECT_NEAR(c->transform().localPosition().x, -2, 1e-4) << "+Z world is -X local after a 90 degree yaw, halved";
  // The local pose stays as it is, so c moves along by -5 in x and ends at (0, 0, 4).
  p->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(c->transform().position().z, 4, 1e-4);
  EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
  Vector3 f = p->transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-5) << "yaw 90 turns +Z forward to +X";
}

}  // namespace
}  // namespace gs
