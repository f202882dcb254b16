#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsFixture.h"

namespace gs::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnStaticBox) {
  StaticBox("ground", {0, 0, 0}, {10, 1, 10});  // top face at y = 0.5
  GameObject* box = BodyBox("box", {0.3f, 4, -0.2f});
  auto* rb = box->GetComponent<Rigidbody>();
  app.seconds(4);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box->transform().position().x, 0.3f, 0.01f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
  EXPECT_EQ(box->transform().position(), rb->position());
  app.seconds(4);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, FrameLoopRunsFiftyStepsASecond) {
  GameObject* box = BodyBox("box", {0, 0, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setVelocity({2, 0, 0});
  app.seconds(1.0);
  EXPECT_NEAR(box->transform().position().x, 2.0f, 1e-3f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedDv;  // for an input of 10 on a body of mass 2, after one step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, VelocityChangeAfterOneStep) {
  const ForceCase& c = GetParam();
  GameObject* box = BodyBox("box", {0, 10, 0}, Vector3::one(), 2.0f);
  auto* rb = box->GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setVelocity({1, 0, 0});
  rb->AddForce({0, 0, 10}, c.mode);
  Step();
  EXPECT_NEAR(rb->velocity().z, c.expectedDv, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
  // Continuous modes act for one step only; the others were immediate.
  Step();
  EXPECT_NEAR(rb->velocity().z, c.expectedDv, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, GravityAcceleratesByNineEightOne) {
  GameObject* box = BodyBox("box", {0, 100, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  Step(50);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  rb->setUseGravity(false);
  Step(10);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndVelocity) {
  GameObject* box = BodyBox("box", {0, 5, 0}, Vector3::one(), 1.0f, true);
  auto* rb = box->GetComponent<Rigidbody>();
  rb->AddForce({0, 100, 0}, ForceMode::Impulse);
  rb->setVelocity({3, 0, 0});
  Step(10);
  EXPECT_EQ(box->transform().position(), Vector3(0, 5, 0));
  EXPECT_EQ(rb->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, MassChangeAtRunTimeScalesImpulse) {
  GameObject* heli = BodyBox("heli", {0, 50, 0}, Vector3::one(), 1.0f, true);
  auto* rb = heli->GetComponent<Rigidbody>();
  rb->setUseGravity(false);
  Step(3);
  // Shot down: heavy, dynamic, falling.
  rb->setMass(200);
  rb->setIsKinematic(false);
  rb->setUseGravity(true);
  rb->AddForce({400, 0, 0}, ForceMode::Impulse);
  Step(50);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-2f);
  EXPECT_LT(heli->transform().position().y, 46.0f);
}

TEST_F(RigidbodyTest, KinematicAndDynamicSwitchBothWays) {
  StaticBox("ground", {0, 0, 0}, {10, 1, 10});
  GameObject* box = BodyBox("box", {0, 3, 0}, Vector3::one(), 1.0f, true);
  auto* rb = box->GetComponent<Rigidbody>();
  app.seconds(0.5);
  EXPECT_EQ(box->transform().position().y, 3.0f);  // kinematic: held in place
  rb->setIsKinematic(false);
  app.seconds(0.3);
  const float falling = box->transform().position().y;
  EXPECT_LT(falling, 2.8f);
  rb->setIsKinematic(true);
  app.seconds(0.5);
  EXPECT_EQ(box->transform().position().y, falling);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  rb->setIsKinematic(false);
  app.seconds(3);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);  // still lands on the ground
}

TEST_F(RigidbodyTest, CollapsingBuildingLosesItsColliderAndRises) {
  StaticBox("ground", {0, -0.5f, 0}, {50, 1, 50});
  GameObject* building = BodyBox("building", {0, 5, 0}, {4, 10, 4}, 100.0f, true);
  auto* rb = building->GetComponent<Rigidbody>();
  Step(5);
  building->GetComponent<BoxCollider>()->setEnabled(false);
  rb->setIsKinematic(false);
  rb->AddForce({0, 3000, 0});
  Step();
  EXPECT_NEAR(rb->velocity().y, 3000.0f / 100 * 0.02f - 9.81f * 0.02f, 1e-3f);
  Step(100);
  // No collider left: it sinks through the ground instead of resting on it.
  EXPECT_LT(building->transform().position().y, -5.0f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMoveOrTurn) {
  GameObject* box = BodyBox("box", {0, 10, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->AddForce({1, 0, 0}, ForceMode::Impulse);
  rb->AddTorque({5, 5, 5}, ForceMode::Impulse);
  Step(25);
  EXPECT_NEAR(box->transform().position().y, 10.0f, 1e-5f);
  EXPECT_NEAR(box->transform().position().x, 0.5f, 1e-3f);
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
  EXPECT_EQ(box->transform().rotation(), Quaternion::identity());
  rb->setFreezeRotation(false);
  rb->setAngularDrag(0);
  rb->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
  Step();
  EXPECT_NEAR(rb->angularVelocity().y, 2.0f, 1e-3f);
  EXPECT_NE(box->transform().rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
  GameObject* box = BodyBox("box", {0, 10, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  Step(10);
  const float vy = rb->velocity().y;
  box->transform().SetPosition({20, 30, 40});
  Step();
  EXPECT_NEAR(rb->position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 30.0f + (vy - 9.81f * 0.02f) * 0.02f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, vy - 9.81f * 0.02f, 1e-3f);  // the velocity is kept
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesExactly) {
  GameObject* body = BodyBox("creature", {0, 1, 0}, Vector3::one(), 1.0f, true);
  auto* rb = body->GetComponent<Rigidbody>();
  rb->MovePosition({3, 1, -2});
  rb->MoveRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(body->transform().position(), Vector3(0, 1, 0));  // only during the step
  Step();
  EXPECT_EQ(body->transform().position(), Vector3(3, 1, -2));
  EXPECT_EQ(body->transform().rotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(rb->velocity().x, 3.0f / 0.02f, 1e-2f);
  Step();
  EXPECT_EQ(rb->velocity(), Vector3::zero());  // at rest once it stops being moved
}

TEST_F(RigidbodyTest, DynamicMovePositionIsStoppedByAWallAndPushesACrate) {
  StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
  StaticBox("wall", {6, 1, 0}, {1, 2, 10});  // face at x = 5.5
  GameObject* pusher = BodyBox("pusher", {-4, 0.5f, 0}, Vector3::one(), 5.0f);
  GameObject* crate = BodyBox("crate", {0, 0.5f, 0}, Vector3::one(), 1.0f);
  GameObject* free = BodyBox("free", {-4, 0.5f, 10}, Vector3::one(), 5.0f);  // beside the wall
  pusher->AddComponent<Mover>(Vector3{3, 0, 0});
  free->AddComponent<Mover>(Vector3{3, 0, 0});
  app.seconds(1.0);
  // Unobstructed, it goes exactly where it is sent.
  EXPECT_NEAR(free->transform().position().x, -1.0f, 0.02f);
  EXPECT_NEAR(pusher->transform().position().x, -1.0f, 0.02f);
  // Looked at soon after both reach the wall: a crate pinned there by an unstoppable push is
  // squeezed out upward within seconds.
  app.seconds(2.0);
  EXPECT_NEAR(free->transform().position().x, 5.0f, 0.03f);
  // The crate was pushed ahead of the pusher and both were stopped at the wall.
  EXPECT_GT(crate->transform().position().x, 3.0f);
  EXPECT_LT(crate->transform().position().x, 5.1f);
  EXPECT_LT(pusher->transform().position().x, crate->transform().position().x - 0.9f);
}

struct DrivenFallCase {
  const char* name;
  Vector3 start;
  bool ledge;  // starts on a block 2 high that it walks off
};

class DrivenFallTest : public PhysicsTest, public ::testing::WithParamInterface<DrivenFallCase> {};

// A body steered by MovePosition every step still falls where nothing holds it up, lands,
// and walks on at the speed it is sent, however it started.
TEST_P(DrivenFallTest, FallsLandsAndWalksOnAtItsSpeed) {
  const DrivenFallCase& c = GetParam();
  StaticBox("ground", {0, -0.5f, 0}, {60, 1, 60});
  if (c.ledge) StaticBox("ledge", {-4, 1, 0}, {4, 2, 4});  // top at y = 2, x from -6 to -2
  GameObject* body = BodyBox("walker", c.start, Vector3::one(), 5.0f);
  auto* rb = body->GetComponent<Rigidbody>();
  auto* mover = body->AddComponent<Mover>(Vector3{3, 0, 0});
  app.seconds(3.0);
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(body->transform().position().x, c.start.x + 9.0f, 0.05f);
  // Nothing was stored up while it was driven: let go, it stays where it stands.
  mover->setEnabled(false);
  app.seconds(1.0);
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(body->transform().position().x, c.start.x + 9.0f, 0.05f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Starts, DrivenFallTest,
                         ::testing::Values(DrivenFallCase{"OnTheGround", {0, 0.5f, 0}, false},
                                           DrivenFallCase{"OffALedge", {-4, 2.5f, 0}, true},
                                           DrivenFallCase{"InTheAir", {0, 6, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicCrate) {
  StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* creature = BodyBox("creature", {-3, 1, 0}, {2, 2, 2}, 1.0f, true);
  GameObject* crate = BodyBox("crate", {0, 0.5f, 0});
  creature->AddComponent<Mover>(Vector3{2, 0, 0});
  app.seconds(3);
  EXPECT_NEAR(creature->transform().position().x, 3.0f, 1e-3f);  // not slowed by the crate
  EXPECT_GT(crate->transform().position().x, 3.5f);
}

TEST_F(RigidbodyTest, ChildCollidersBelongToTheBody) {
  StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* root = GameObject::Create("root");
  root->transform().SetPosition({0, 5, 0});
  auto* rb = root->AddComponent<Rigidbody>();
  GameObject* foot = GameObject::Create("foot", &root->transform());
  foot->transform().SetLocalPosition({0, -2, 0});
  auto* box = foot->AddComponent<BoxCollider>();
  GameObject* free = StaticBox("static", {10, 5, 10});
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(free->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  app.seconds(4);
  // The body's origin hangs 2 above its foot, which rests on the ground.
  EXPECT_NEAR(root->transform().position().y, 2.5f, 0.03f);
  EXPECT_NEAR(foot->transform().position().y, 0.5f, 0.03f);
  // Removing the body leaves the collider static where it is.
  Destroy(rb);
  app.frames(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_TRUE(box->inWorld());
}

TEST_F(RigidbodyTest, BodyAddedAfterItsColliderTakesItOver) {
  GameObject* go = StaticBox("late", {0, 5, 0});
  auto* box = go->GetComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* rb = go->AddComponent<Rigidbody>();
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Step(10);
  EXPECT_LT(go->transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
  GameObject* box = BodyBox("box", {0, 10, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  Step(20);
  EXPECT_EQ(box->transform().position().y, 10.0f);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  Step(20);
  EXPECT_LT(box->transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameRun) {
  auto run = [] {
    TestApp a;
    InstallPhysics(a);
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<BoxCollider>(Vector3{20, 1, 20});
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
      GameObject* b = GameObject::Create("b" + std::to_string(i));
      b->transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)});
      b->transform().SetRotation(Quaternion::Euler(0, 10.0f * static_cast<float>(i), 5));
      b->AddComponent<Rigidbody>();
      b->AddComponent<BoxCollider>();
      boxes.push_back(b);
    }
    a.seconds(3);
    std::vector<float> out;
    for (GameObject* b : boxes) {
      Vector3 p = b->transform().position();
      Quaternion r = b->transform().rotation();
      out.insert(out.end(), {p.x, p.y, p.z, r.x, r.y, r.z, r.w});
    }
    return out;
  };
  const std::vector<float> first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace gs::test

namespace gs::test {
namespace {

// A floor collides as the plane of its top face inside its bounds: what rests on it rests
// where it would on the box, at one contact point, and what is beside it falls past.
TEST_F(RigidbodyTest, AFloorHoldsBodiesAsItsBoxWouldAtOnePoint) {
  for (bool floor : {false, true}) {
    SCOPED_TRACE(floor ? "floor" : "box");
    GameObject* ground = StaticBox("ground", {0, -1, 0}, {20, 2, 20});  // top at y = 0
    ground->GetComponent<BoxCollider>()->setIsFloor(floor);
    GameObject* crate = BodyBox("crate", {2, 3, 1}, {1, 1, 1}, 5);
    crate->GetComponent<Rigidbody>()->setFreezeRotation(true);
    GameObject* ball = GameObject::Create("ball");
    ball->transform().SetPosition({-3, 2, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>(0.5f);
    GameObject* beside = BodyBox("beside", {12, 1, 0});
    auto* log = crate->AddComponent<ContactLog>();
    app.seconds(3);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(beside->transform().position().y, -5.0f) << "outside the bounds there is nothing";
    ASSERT_EQ(log->collisions.size(), 1u);
    EXPECT_EQ(log->collisions[0].other, "ground");
    EXPECT_NEAR(log->collisions[0].contact.normal.y, 1.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 5}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
    EXPECT_FALSE(Physics::Raycast({12, 10, 0}, Vector3::down(), 9.5f)) << "no floor beside the floor";
    // The crate's contact with the ground: four corners on a box, one point on a floor.
    btDispatcher* d = physics.bulletWorld().getDispatcher();
    int points = 0;
    for (int i = 0; i < d->getNumManifolds(); ++i) {
      const btPersistentManifold* m = d->getManifoldByIndexInternal(i);
      if (m->getBody0() == &crate->GetComponent<Rigidbody>()->bulletBody() ||
          m->getBody1() == &crate->GetComponent<Rigidbody>()->bulletBody())
        points += m->getNumContacts();
    }
    EXPECT_EQ(points, floor ? 1 : 4);
    for (GameObject* g : {ground, crate, ball, beside}) DestroyImmediate(g);
  }
}

}  // namespace
}  // namespace gs::test

namespace gs::test {
namespace {

// A body whose one solid collider sits off its origin is held in Bullet at the collider (a
// bare box, no compound of one child); to scripts it is where its transform says, whether
// it falls, is teleported, is driven kinematically or gains and loses a second collider.
TEST_F(RigidbodyTest, ABodyWithOneOffsetColliderActsAtItsOrigin) {
  StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* walker = GameObject::Create("walker", nullptr, false);
  walker->transform().SetPositionAndRotation({0, 3, 0}, Quaternion::Euler(0, 90, 0));
  auto* rb = walker->AddComponent<Rigidbody>();
  rb->setFreezeRotation(true);
  walker->AddComponent<BoxCollider>(Vector3{1, 2, 1})->setCenter({0, 1, 0.5f});
  GameObject* reach = GameObject::Create("reach", &walker->transform());
  reach->AddComponent<SphereCollider>(0.5f)->setIsTrigger(true);
  reach->transform().SetLocalPosition({0, 1, 2});
  walker->SetActive(true);
  EXPECT_EQ(rb->bulletBody().getCollisionShape()->getShapeType(), BOX_SHAPE_PROXYTYPE);

  app.seconds(2);
  EXPECT_NEAR(walker->transform().position().y, 0.0f, 0.03f) << "the box's bottom, at the origin, on the ground";
  EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rb->position().z, 0.0f, 1e-4f);
  // The trigger follows the body's origin, not the collider's centre: a probe at its place finds it.
  EXPECT_TRUE(Physics::CheckSphere({2, 1, 0}, 0.1f, Layers::kAll, QueryTriggers::Collide));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0}, Vector3::down(), hit, 10, Layers::kAll, QueryTriggers::Ignore));
  EXPECT_NEAR(hit.point.y, 2.0f, 0.01f) << "the box's top, shifted along the body's turned forward";

  walker->transform().SetPosition({5, 0, 5});
  app.frames(1);
  EXPECT_NEAR(rb->position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(rb->position().z, 5.0f, 1e-3f);

  rb->setIsKinematic(true);
  for (int i = 1; i <= 10; ++i) {
    rb->MovePosition({5 + 0.1f * static_cast<float>(i), 0, 5});
    Step();
  }
  EXPECT_NEAR(walker->transform().position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(walker->transform().position().y, 0.0f, 1e-4f);

  // A second solid makes it a compound about its origin; losing it again, a bare box.
  GameObject* hat = GameObject::Create("hat", &walker->transform());
  hat->transform().SetLocalPosition({0, 2.5f, 0});
  hat->AddComponent<BoxCollider>();
  app.frames(1);
  EXPECT_EQ(rb->bulletBody().getCollisionShape()->getShapeType(), COMPOUND_SHAPE_PROXYTYPE);
  EXPECT_NEAR(rb->position().x, 6.0f, 1e-4f);
  DestroyImmediate(hat);
  app.frames(1);
  EXPECT_EQ(rb->bulletBody().getCollisionShape()->getShapeType(), BOX_SHAPE_PROXYTYPE);
  EXPECT_NEAR(rb->position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(walker->transform().position().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace gs::test
