#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/RigPullIn.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

// A creature-like target at the origin (a body with a capsule of its own), a rig 12 units
// behind it looking at a point 1 unit above it, and a wall 6 units behind.
class RigPullInTest : public test::IoTest {
 protected:
  RigPullInTest() {
    InstallPhysics(app);
    GameObject* c = GameObject::Create("Main Camera");
    c->setTag("MainCamera");
    cam = c->AddComponent<Camera>();
    target = GameObject::Create("Target");
    target->AddComponent<Rigidbody>()->setUseGravity(false);
    target->AddComponent<CapsuleCollider>()->setHeight(3);
    GameObject* r = GameObject::Create("Rig");
    rig = r->AddComponent<VirtualCamera>();
    rig->follow = &target->transform();
    rig->lookAt = &target->transform();
    rig->followOffset = {0, 1, -12};
    rig->lookAtOffset = {0, 1, 0};
    pull = r->AddComponent<RigPullIn>();
    pull->onlyTag = "Buildings";
    wall = Wall("Buildings", -6);
  }
  GameObject* Wall(const char* tag, float z) {
    GameObject* w = GameObject::Create(tag);
    w->setTag(tag);
    w->transform().SetPosition({0, 0, z});
    w->AddComponent<BoxCollider>(Vector3{20, 10, 1});
    return w;
  }
  float CameraZ() const { return cam->transform().position().z; }
  Camera* cam = nullptr;
  GameObject* target = nullptr;
  GameObject* wall = nullptr;
  VirtualCamera* rig = nullptr;
  RigPullIn* pull = nullptr;
};

TEST_F(RigPullInTest, AWallBetweenRigAndTargetPullsTheCameraInFrontOfItAtOnce) {
  frame(2);
  EXPECT_GT(CameraZ(), -5.5f) << "in front of the wall's near face";
  EXPECT_LT(CameraZ(), -2.0f) << "but no closer than it needs";
  EXPECT_GT(pull->heldDistance(), 0.0f);
  // Still looking at the aim point: the camera lies on the line from it to the rig.
  Vector3 toAim = (Vector3{0, 1, 0} - cam->transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(cam->transform().forward(), toAim), 0.999f);
}

TEST_F(RigPullInTest, OnceTheWayIsClearItEasesBackOut) {
  frame(2);
  const float in = CameraZ();
  wall->SetActive(false);
  frame(3);
  EXPECT_LT(CameraZ(), in) << "moving back out";
  EXPECT_GT(CameraZ(), -11.5f) << "not in one jump";
  app.seconds(2);
  EXPECT_NEAR(CameraZ(), -12.0f, 0.05f);
  EXPECT_LT(pull->heldDistance(), 0.0f);
}

TEST_F(RigPullInTest, TheTargetsOwnBodyAndOtherTagsNeverPullTheCameraIn) {
  wall->SetActive(false);
  Wall("SmallObjects", -6);
  app.seconds(1);
  EXPECT_NEAR(CameraZ(), -12.0f, 0.05f);
  EXPECT_LT(pull->heldDistance(), 0.0f);
}

// The camera stays clear of the target's own body: its capsule (3 tall, radius 0.5, centred
// on the origin) reaches 2.5 from the aim point, plus the 0.5 margin.
TEST_F(RigPullInTest, AWallRightBehindTheTargetStillLeavesTheTargetsBodyClear) {
  wall->transform().SetPosition({0, 0, -1.5f});
  frame(2);
  Vector3 aim{0, 1, 0};
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), aim), 3.0f, 0.01f);
  pull->bodyReach = 2;  // a model reaching twice its capsule's radius
  frame(2);
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), aim), 3.5f, 0.01f);
}

// Where pulling in would bring the camera nearer than keepBack, it rises over the wall at
// once instead, keeping its distance, and comes back down once the wall is gone.
TEST_F(RigPullInTest, ATallWallCloseBehindMakesTheCameraRiseOverIt) {
  wall->transform().SetPosition({0, 0, -3});  // 10 high: blocks the rig's low line
  pull->keepBack = 8;
  frame(2);
  const Vector3 aim{0, 1, 0}, eye = cam->transform().position();
  EXPECT_GT(pull->rise(), 0.0f);
  EXPECT_GE(Vector3::Distance(eye, aim), 8.0f - 0.01f);
  EXPECT_GT(eye.y, 10.0f) << "over the wall's top";
  EXPECT_FALSE(Physics::Raycast(aim, (eye - aim).normalized(), Vector3::Distance(eye, aim))) << "nothing in between";
  // Still looking at the aim point.
  EXPECT_GT(Vector3::Dot(cam->transform().forward(), (aim - eye).normalized()), 0.999f);
  wall->SetActive(false);
  app.seconds(3);
  EXPECT_FLOAT_EQ(pull->rise(), 0.0f);
  EXPECT_NEAR(CameraZ(), -12.0f, 0.05f);
}

}  // namespace
}  // namespace gs
