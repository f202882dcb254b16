#include "engine/physics/PhysicsFixture.h"

namespace gs::test {
namespace {

// The step only looks at colliders and bodies whose transforms changed; these cases change
// a transform in every way the game does and check that the physics world followed.
class PhysicsSyncTest : public PhysicsTest {
 protected:
  // What a ray straight down at (x, z) hits, or "" for nothing.
  std::string Below(float x, float z, uint32_t mask = Layers::kDefaultRaycastLayers) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 50, z}, {0, -1, 0}, hit, 100, mask)) return "";
    return hit.collider->gameObject()->name();
  }
};

TEST_F(PhysicsSyncTest, StaticCollidersFollowTheirTransformsHoweverTheyMove) {
  struct Case {
    const char* what;
    void (*move)(GameObject* box, GameObject* parent);
  };
  const Case cases[] = {
      {"position set", [](GameObject* b, GameObject*) { b->transform().SetPosition({20, 0, 0}); }},
      {"parent moved", [](GameObject*, GameObject* p) { p->transform().SetPosition({20, 0, 0}); }},
      {"parent turned", [](GameObject*, GameObject* p) { p->transform().RotateAround({10, 0, 0}, {0, 1, 0}, 180); }},
      {"reparented", [](GameObject* b, GameObject* p) {
         GameObject* other = GameObject::Create("other");
         other->transform().SetPosition({20, 0, 0});
         b->transform().SetParent(&other->transform(), false);
         (void)p;
       }},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* box = GameObject::Create("box", &parent->transform());
    box->AddComponent<BoxCollider>(Vector3{2, 2, 2});
    Step(3);  // settled: nothing changed since, so nothing is looked at
    ASSERT_EQ(Below(0, 0), "box") << c.what;
    c.move(box, parent);
    Step();
    EXPECT_EQ(Below(20, 0), "box") << c.what;
    EXPECT_EQ(Below(0, 0), "") << c.what;
    GameObject* root = box->transform().root()->gameObject();
    if (root != parent) DestroyImmediate(root);
    DestroyImmediate(parent);
  }
}

TEST_F(PhysicsSyncTest, BodiesWriteBackAndTeleportBothWays) {
  GameObject* ground = StaticBox("ground", {0, -0.5f, 0}, {100, 1, 100});
  GameObject* falling = BodyBox("falling", {0, 5, 0});
  GameObject* pushed = BodyBox("pushed", {10, 0.5f, 0}, Vector3::one(), 1, true);
  Step(60);
  // The dynamic body fell onto the ground and its transform says so.
  EXPECT_NEAR(falling->transform().position().y, 0.5f, 0.05f);
  // A script teleports both; the world takes the new poses at the next step.
  falling->transform().SetPosition({-20, 0.5f, 0});
  pushed->transform().SetPosition({30, 0.5f, 0});
  Step();
  EXPECT_EQ(Below(-20, 0), "falling");
  EXPECT_EQ(Below(30, 0), "pushed");
  EXPECT_EQ(Below(10, 0), "ground");
  EXPECT_NEAR(falling->transform().position().x, -20, 0.01f) << "not dragged back to its old place";
  (void)ground;
}

TEST_F(PhysicsSyncTest, LayerChangeAndLostBodyAreNoticedWithoutAMove) {
  GameObject* box = StaticBox("box", {0, 0, 0}, {2, 2, 2});
  Step(2);
  box->setLayer(5);
  Step();
  EXPECT_EQ(Below(0, 0, 1u << 0), "") << "left the default layer";
  EXPECT_EQ(Below(0, 0, 1u << 5), "box");
  // A body whose collider is on a child: the body goes, the child collider stays, static.
  GameObject* car = BodyBox("car", {10, 0, 0}, {0.1f, 0.1f, 0.1f}, 1, true);
  GameObject* shell = GameObject::Create("shell", &car->transform());
  shell->AddComponent<BoxCollider>(Vector3{2, 2, 2});
  Step();
  ASSERT_EQ(Below(10, 0), "shell");
  DestroyImmediate(car);
  EXPECT_EQ(Below(10, 0), "") << "the whole car went";
  GameObject* van = BodyBox("van", {20, 0, 0}, {0.1f, 0.1f, 0.1f}, 1, true);
  GameObject* vanShell = GameObject::Create("vanShell", &van->transform());
  vanShell->AddComponent<BoxCollider>(Vector3{2, 2, 2});
  Step();
  Destroy(van->GetComponent<Rigidbody>());
  app.frames(1);
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 50, 0}, {0, -1, 0}, hit, 100));
  EXPECT_EQ(hit.collider->gameObject(), vanShell);
  EXPECT_EQ(hit.rigidbody(), nullptr) << "static once its body is gone";
}

}  // namespace
}  // namespace gs::test
