/*
 * Builds small physics scenes, runs them for some simulated time and checks which trigger and
 * collision hooks fired, on which objects, how often and in what order. ContactLog components
 * gather the hits of their object and are not cleared within a test, so later counts include the
 * earlier ones. The common rule is that an overlap reports once when it begins and stays silent
 * while it lasts; only after it has ended can the same pair report again. Several tests leave the
 * bodies at rest on purpose, since changes around a still body must be noticed too.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsFixture.h"

namespace gs::test {
namespace {

using ContactEventsTest = PhysicsTest;
using Names = std::vector<std::string>;

// The creature as the game builds it: a kinematic body moved with MovePosition, with a
// trigger volume on a child object.
struct Creature {
  GameObject* root;
  GameObject* volume;
  Rigidbody* body;
  // Two logs, because an enter on the volume is heard both by the collider's own object and by the
  // object that holds the body.
  ContactLog* rootLog;
  ContactLog* volumeLog;
};

// With pos at ground level the volume is a sphere of radius 1 centred one metre up, so it covers
// heights 0 to 2. The body is made kinematic, so gravity does not pull the creature out of place
// while a test waits.
Creature MakeCreature(Vector3 pos) {
  Creature c;
  c.root = GameObject::Create("creature");
  c.root->transform().SetPosition(pos);
  c.body = c.root->AddComponent<Rigidbody>();
  c.body->setIsKinematic(true);
  c.rootLog = c.root->AddComponent<ContactLog>();
  c.volume = GameObject::Create("volume", &c.root->transform());
  c.volume->transform().SetLocalPosition({0, 1, 0});
  c.volume->AddComponent<SphereCollider>(1.0f)->setIsTrigger(true);
  c.volumeLog = c.volume->AddComponent<ContactLog>();
  return c;
}

TEST_F(ContactEventsTest, WalkingTriggerEntersBuildingOncePerOverlap) {
  // The box covers x = 4 to 6. With the volume's radius of 1, the two overlap while the creature
  // is between x = 3 and x = 7.
  GameObject* building = StaticBox("building", {5, 2, 0}, {2, 4, 2});
  auto* buildingLog = building->AddComponent<ContactLog>();
  Creature c = MakeCreature({0, 0, 0});
  auto* mover = c.root->AddComponent<Mover>(Vector3{4, 0, 0});

  app.seconds(1.5);  // volume reaches x = 6: inside the building since x = 3
  EXPECT_EQ(c.volumeLog->triggers, Names{"building"});
  EXPECT_EQ(c.rootLog->triggers, Names{"building"});  // the body's object hears it too
  // The building is told the object that carries the collider, not the one that carries the body.
  EXPECT_EQ(buildingLog->triggers, Names{"volume"});
  app.seconds(1.0);  // still inside until x = 7, then out
  EXPECT_EQ(buildingLog->triggers.size(), 1u);

  mover->velocity = {-4, 0, 0};
  app.seconds(2.5);  // back through it to x = 0
  EXPECT_EQ(buildingLog->triggers.size(), 2u);
  EXPECT_EQ(c.volumeLog->triggers.size(), 2u);

  // The mover has to stop first, or it would carry the creature out of the building again.
  mover->velocity = {};
  c.root->transform().SetPosition({5, 0, 0});  // stand inside
  app.seconds(0.5);
  ASSERT_EQ(buildingLog->triggers.size(), 3u);
  // Nothing moves here: switching the building off ends the overlap, and switching it on begins a
  // new one, which both sides hear as their fourth.
  building->SetActive(false);
  app.seconds(0.2);
  building->SetActive(true);
  app.seconds(0.2);
  EXPECT_EQ(buildingLog->triggers.size(), 4u);
  EXPECT_EQ(c.volumeLog->triggers.size(), 4u);
  app.seconds(1.0);  // resting inside fires nothing more
  EXPECT_EQ(buildingLog->triggers.size(), 4u);
}

struct Reentry {
  const char* name;
  // Ends the overlap, and back restores it. Both are plain function pointers, so the lambdas given
  // for them must not capture anything.
  void (*leave)(GameObject* building, GameObject* volume);
  void (*back)(GameObject* building, GameObject* volume);
};

// Takes the parameter through WithParamInterface because PhysicsTest already is a gtest Test;
// TestWithParam would bring in a second Test base.
class ReentryTest : public PhysicsTest, public ::testing::WithParamInterface<Reentry> {};

// Overlaps that end and begin again without anything moving, within one frame.
TEST_P(ReentryTest, FiresAgain) {
  // The box reaches 2 m from its centre and the volume only 1 m from the same point, so the
  // overlap is deep and depends on no rounding.
  GameObject* building = StaticBox("building", {0, 1, 0}, {4, 4, 4});
  auto* buildingLog = building->AddComponent<ContactLog>();
  Creature c = MakeCreature({0, 0, 0});
  app.seconds(0.1);
  ASSERT_EQ(buildingLog->triggers.size(), 1u);
  // No step runs between leave and back. Comparing the overlaps of one step with those of the next
  // would show no change, so the break itself has to be remembered for the second enter to fire.
  GetParam().leave(building, c.volume);
  GetParam().back(building, c.volume);
  app.seconds(0.1);
  EXPECT_EQ(buildingLog->triggers.size(), 2u);
  EXPECT_EQ(c.volumeLog->triggers.size(), 2u);
}

// The last argument turns the name field into the test's name, so names must be unique and free of
// spaces and punctuation. The body case finds the creature through the volume's parent, as the
// callbacks are given only the volume.
INSTANTIATE_TEST_SUITE_P(
    Ways, ReentryTest,
    ::testing::Values(
        Reentry{"BuildingSwitchedOffAndOn", [](GameObject* b, GameObject*) { b->SetActive(false); },
                [](GameObject* b, GameObject*) { b->SetActive(true); }},
        Reentry{"BuildingColliderDisabledAndEnabled",
                [](GameObject* b, GameObject*) { b->GetComponent<BoxCollider>()->setEnabled(false); },
                [](GameObject* b, GameObject*) { b->GetComponent<BoxCollider>()->setEnabled(true); }},
        Reentry{"VolumeSwitchedOffAndOn", [](GameObject*, GameObject* v) { v->SetActive(false); },
                [](GameObject*, GameObject* v) { v->SetActive(true); }},
        Reentry{"BodySwitchedOffAndOn",
                [](GameObject*, GameObject* v) { v->transform().parent()->gameObject()->SetActive(false); },
                [](GameObject*, GameObject* v) { v->transform().parent()->gameObject()->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, DestroyedColliderReplacedByANewOneFiresAgain) {
  GameObject* building = StaticBox("building", {0, 1, 0}, {4, 4, 4});
  auto* buildingLog = building->AddComponent<ContactLog>();
  Creature c = MakeCreature({0, 0, 0});
  app.seconds(0.1);
  ASSERT_EQ(c.volumeLog->triggers.size(), 1u);
  Destroy(building->GetComponent<BoxCollider>());
  // Destroy takes effect at the end of a frame, so one has to pass before the collider is gone.
  app.frames(1);
  app.seconds(0.1);
  EXPECT_EQ(c.volumeLog->triggers.size(), 1u);
  // Same object, same place, but a new collider: it counts as a new pair, and the log on the
  // building, which was there all along, hears it as its second.
  building->AddComponent<BoxCollider>(Vector3{4, 4, 4});
  app.seconds(0.1);
  EXPECT_EQ(c.volumeLog->triggers.size(), 2u);
  EXPECT_EQ(buildingLog->triggers.size(), 2u);
}

// Records where its body was when the first enter arrived.
class EnterPosition : public Component {
 public:
  void OnTriggerEnter(Collider&) override {
    // Later enters must not overwrite the place of the first one.
    if (!seen) x = transform().position().x;
    seen = true;
  }
  bool seen = false;
  float x = 0;
};

// One way for a volume moving along +X to meet the box: flat against a face at yaw 0, or against
// an upright edge at yaw 45.
struct Approach {
  const char* name;
  float boxYaw;
  bool sphere;      // a sphere volume, else a box volume of the same half size
  float expectedX;  // centre of the volume when it first touches the 2 m box at the origin
};

class ApproachTest : public PhysicsTest, public ::testing::WithParamInterface<Approach> {};

TEST_P(ApproachTest, EnterFiresWhenTheShapesMeet) {
  const Approach& a = GetParam();
  GameObject* box = StaticBox("box", {0, 0, 0}, {2, 2, 2});
  box->transform().SetRotation(Quaternion::Euler(0, a.boxYaw, 0));
  GameObject* vol = GameObject::Create("volume");
  // At 1 m/s for 5 s the volume travels from x = -5 to the middle of the box, so it passes the
  // expected point of contact in every case.
  vol->transform().SetPosition({-5, 0, 0});
  vol->AddComponent<Rigidbody>()->setIsKinematic(true);
  if (a.sphere)
    vol->AddComponent<SphereCollider>(0.5f)->setIsTrigger(true);
  else
    vol->AddComponent<BoxCollider>()->setIsTrigger(true);
  auto* probe = vol->AddComponent<EnterPosition>();
  vol->AddComponent<Mover>(Vector3{1, 0, 0});
  app.seconds(5);
  // Without an enter, x would still be 0 and the comparison below would fail with a misleading
  // distance.
  ASSERT_TRUE(probe->seen);
  // Overlaps are found step by step, so the enter may come slightly after the shapes meet. At 1
  // m/s the tolerance allows 45 ms for that.
  EXPECT_NEAR(probe->x, a.expectedX, 0.045f);
}

// Against a face the distance is half the box plus half the volume, 1 + 0.5 = 1.5. Turned by 45
// degrees, the box reaches out by half its diagonal, 1.41421, which makes 1.91421.
INSTANTIATE_TEST_SUITE_P(Shapes, ApproachTest,
                         ::testing::Values(Approach{"SphereFace", 0, true, -1.5f},
                                           Approach{"SphereCorner", 45, true, -1.41421f - 0.5f},
                                           Approach{"BoxFace", 0, false, -1.5f},
                                           Approach{"BoxCorner", 45, false, -1.41421f - 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, SphereRestsOnABox) {
  GameObject* ground = StaticBox("ground", {0, 0, 0}, {10, 1, 10});
  // A yaw turns the ground about the vertical, so its top stays at 0.5 and the ball of radius 0.5
  // must rest with its centre at 1.
  ground->transform().SetRotation(Quaternion::Euler(0, 30, 0));
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({1, 3, 1});
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<SphereCollider>(0.5f);
  app.seconds(3);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}

// All three boxes overlap from the start, one of them as a trigger, yet without a Rigidbody on
// either side a pair is not even counted.
TEST_F(ContactEventsTest, TwoStaticCollidersNeverReport) {
  GameObject* zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->setIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  GameObject* wall = StaticBox("wall", {1, 0, 0}, {4, 4, 4});
  auto* wallLog = wall->AddComponent<ContactLog>();
  GameObject* other = StaticBox("other", {-1, 0, 0}, {4, 4, 4});
  auto* otherLog = other->AddComponent<ContactLog>();
  app.seconds(0.5);
  wall->transform().SetPosition({0.5f, 0, 0});  // a moved static is still static
  app.seconds(0.5);
  EXPECT_TRUE(zoneLog->triggers.empty());
  EXPECT_TRUE(wallLog->triggers.empty() && wallLog->collisions.empty());
  EXPECT_TRUE(otherLog->collisions.empty());
  EXPECT_EQ(physics.contactPairCount(), 0u);
}

TEST_F(ContactEventsTest, StaticTriggerHearsAKinematicBodyThatStandsStill) {
  // The body rests (and sleeps internally) before the pickup appears around it.
  GameObject* body = BodyBox("creature", {0, 0, 0}, Vector3::one(), 1.0f, true);
  auto* bodyLog = body->AddComponent<ContactLog>();
  app.seconds(0.5);
  GameObject* pickup = StaticBox("pickup", {0.5f, 0, 0});
  pickup->GetComponent<BoxCollider>()->setIsTrigger(true);
  app.seconds(0.1);
  EXPECT_EQ(bodyLog->triggers, Names{"pickup"});
  // And a trigger volume switched on around a still body and a still building.
  GameObject* building = StaticBox("building", {0, 0, 3}, {2, 2, 2});
  auto* buildingLog = building->AddComponent<ContactLog>();
  // Lets everything settle again, so that the hitbox appearing is the only change that can cause
  // the enter.
  app.seconds(0.5);
  GameObject* hitbox = GameObject::Create("hitbox", &body->transform());
  hitbox->transform().SetLocalPosition({0, 0, 1.5f});
  hitbox->AddComponent<BoxCollider>()->setIsTrigger(true);
  app.seconds(0.1);
  EXPECT_EQ(buildingLog->triggers, Names{"hitbox"});
}

TEST_F(ContactEventsTest, VolumeMovedUnderAStillBodyStillMeetsTheBuilding) {
  GameObject* building = StaticBox("building", {0, 1, 4}, {2, 2, 2});
  auto* buildingLog = building->AddComponent<ContactLog>();
  Creature c = MakeCreature({0, 0, 0});
  app.seconds(0.5);  // everything at rest
  ASSERT_TRUE(buildingLog->triggers.empty());
  // Only the child's local position changes and the root stays put, so the new place has to reach
  // the physics without any movement of the body. The sphere now covers z = 2 to 4 and the
  // building starts at z = 3.
  c.volume->transform().SetLocalPosition({0, 1, 3});  // a rig swings the volume forward
  app.seconds(0.1);
  EXPECT_EQ(buildingLog->triggers, Names{"volume"});
  // Pulled back, the sphere ends at z = 1, clear of the building, so the next swing counts as a
  // new overlap.
  c.volume->transform().SetLocalPosition({0, 1, 0});
  app.seconds(0.1);
  c.volume->transform().SetLocalPosition({0, 1, 3});
  app.seconds(0.1);
  EXPECT_EQ(buildingLog->triggers.size(), 2u);
}

TEST_F(ContactEventsTest, FallingBoxReportsOneCollisionOnBothObjects) {
  GameObject* ground = StaticBox("ground", {0, 0, 0}, {10, 1, 10});
  auto* groundLog = ground->AddComponent<ContactLog>();
  GameObject* box = BodyBox("box", {0, 3, 0});
  auto* boxLog = box->AddComponent<ContactLog>();
  app.seconds(3);
  // Three seconds include many steps of resting contact, but only the first touch may report. The
  // assertion also guards the [0] below.
  ASSERT_EQ(boxLog->collisions.size(), 1u);
  ASSERT_EQ(groundLog->collisions.size(), 1u);
  const ContactLog::Hit& hit = boxLog->collisions[0];
  EXPECT_EQ(hit.other, "ground");
  EXPECT_EQ(hit.otherCollider, ground->GetComponent<BoxCollider>());
  EXPECT_EQ(groundLog->collisions[0].other, "box");
  // Dropped 2 m: it meets the ground at about sqrt(2 g h).
  const float impact = std::sqrt(2 * 9.81f * 2.0f);
  // Each side gets the other's velocity relative to its own. The box falls at about 6.26 m/s, so
  // it sees the ground come up at +6.26, and the ground sees the box at -6.26.
  EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.35f);
  EXPECT_NEAR(groundLog->collisions[0].relativeVelocity.y, -impact, 0.35f);
  EXPECT_NEAR(hit.contact.normal.y, 1.0f, 1e-3f);  // pushes the box up
  EXPECT_NEAR(groundLog->collisions[0].contact.normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(hit.contact.point.y, 0.5f, 0.1f);
  EXPECT_TRUE(boxLog->triggers.empty());
  app.seconds(3);  // resting (and asleep) on it: nothing more
  EXPECT_EQ(boxLog->collisions.size(), 1u);
  // The underside is now at 1.5, a full metre above the ground, so the contact has really ended
  // before the second landing.
  box->transform().SetPosition({0, 2, 0});  // lifted off and dropped again
  app.seconds(2);
  EXPECT_EQ(boxLog->collisions.size(), 2u);
  EXPECT_EQ(groundLog->collisions.size(), 2u);
}

TEST_F(ContactEventsTest, KinematicBodyAgainstStaticMakesNoCollision) {
  GameObject* wall = StaticBox("wall", {2, 0, 0}, {1, 4, 4});
  auto* wallLog = wall->AddComponent<ContactLog>();
  GameObject* body = BodyBox("creature", {0, 0, 0}, Vector3::one(), 1.0f, true);
  auto* bodyLog = body->AddComponent<ContactLog>();
  body->AddComponent<Mover>(Vector3{2, 0, 0});
  app.seconds(2);
  // It covers 4 m in the two seconds, while the wall stands between x = 1.5 and 2.5, so it has
  // gone in and out again.
  EXPECT_GT(body->transform().position().x, 3.5f);  // kinematic: walks through
  EXPECT_TRUE(wallLog->collisions.empty() && bodyLog->collisions.empty());
  EXPECT_TRUE(wallLog->triggers.empty() && bodyLog->triggers.empty());
}

TEST(ContactOrderTest, EventsArriveInTheOrderCollidersEnteredTheWorld) {
  // Whatever order Bullet finds the pairs in, they are delivered by entry into the world.
  std::vector<float> xs = {-0.4f, 0.0f, 0.4f};
  // The positions start in ascending order, so next_permutation visits all six arrangements before
  // it returns false. Names and creation order stay the same; only the places change, which may
  // alter the order in which pairs are found.
  do {
    TestApp a;
    // A plain TEST has no fixture to set physics up, and a new app for each round keeps the
    // objects of the last one out.
    InstallPhysics(a);
    GameObject* target = GameObject::Create("target");
    // Far away while the triggers are created, then moved to the origin, so that it meets all
    // three together. They are at most 0.4 from the centre, well within the two radii of 0.5.
    target->transform().SetPosition({0, 0, 50});
    target->AddComponent<Rigidbody>()->setIsKinematic(true);
    target->AddComponent<SphereCollider>(0.5f);
    auto* log = target->AddComponent<ContactLog>();
    // Not in alphabetical order, so that delivery sorted by name would fail.
    const char* names[] = {"c", "a", "b"};
    for (int i = 0; i < 3; ++i) {
      GameObject* t = GameObject::Create(names[i]);
      t->transform().SetPosition({xs[static_cast<size_t>(i)], 0, 0});
      t->AddComponent<SphereCollider>(0.5f)->setIsTrigger(true);
    }
    a.seconds(0.1);
    target->transform().SetPosition({0, 0, 0});
    a.seconds(0.1);
    EXPECT_EQ(log->triggers, (Names{"c", "a", "b"})) << xs[0] << " " << xs[1] << " " << xs[2];
  } while (std::next_permutation(xs.begin(), xs.end()));
}

TEST_F(ContactEventsTest, LayerMatrixSeparatesLayers) {
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped: the setting holds for the pair, whichever comes first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  StaticBox("ground", {0, 0, 0}, {10, 1, 10}, 9);
  GameObject* ghost = BodyBox("ghost", {0, 2, 0});
  // Set after the box has been built, so the change has to reach a collider that already exists.
  ghost->setLayer(8);
  // Keeps its default layer and lands, which shows that the ground is missing for the ghost's
  // layer alone.
  GameObject* solid = BodyBox("solid", {3, 2, 0});
  auto* ghostLog = ghost->AddComponent<ContactLog>();
  app.seconds(2);
  EXPECT_LT(ghost->transform().position().y, -2.0f);  // fell through
  EXPECT_NEAR(solid->transform().position().y, 1.0f, 0.03f);
  EXPECT_TRUE(ghostLog->collisions.empty());
  // Allowing the pair again brings the ground back for the ghost.
  Physics::IgnoreLayerCollision(8, 9, false);
  ghost->transform().SetPosition({0, 2, 0});
  // After two seconds of free fall it would still be moving down at almost 20 m/s.
  ghost->GetComponent<Rigidbody>()->setVelocity({});
  app.seconds(2);
  EXPECT_NEAR(ghost->transform().position().y, 1.0f, 0.03f);
  EXPECT_EQ(ghostLog->collisions.size(), 1u);
}

// Switches the other object off from inside its enter hook.
class Eater : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Noted before the switch-off, so the list shows the order in which the enters arrived.
    eaten.push_back(other.gameObject()->name());
    other.gameObject()->SetActive(false);
  }
  std::vector<std::string> eaten;
};

TEST_F(ContactEventsTest, HandlerSwitchingTheOtherOffStopsItsEvents) {
  Creature c = MakeCreature({0, 0, 0});
  auto* eater = c.volume->AddComponent<Eater>();
  std::vector<ContactLog*> logs;
  for (int i = 0; i < 3; ++i) {
    // The boxes stand at x = 0, 0.3 and 0.6, all within the volume's radius of 1, so all three
    // enters are due together. Switching one box off must silence its own hook without losing the
    // enters still waiting for the others.
    GameObject* p = StaticBox("p" + std::to_string(i), {0.3f * static_cast<float>(i), 1, 0}, {0.5f, 0.5f, 0.5f});
    logs.push_back(p->AddComponent<ContactLog>());
  }
  app.seconds(0.1);
  EXPECT_EQ(eater->eaten, (Names{"p0", "p1", "p2"}));
  for (ContactLog* l : logs) EXPECT_TRUE(l->triggers.empty());  // gone before their turn
}

}  // namespace
}  // namespace gs::test
