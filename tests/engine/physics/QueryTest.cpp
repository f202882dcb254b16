/*
 * Checks the scene queries (rays, sphere casts, overlaps and combined sweeps) against small scenes
 * whose answers can be worked out by hand. Each test places colliders, queries through the static
 * Physics functions and compares names, distances or points with that arithmetic. Boxes are one
 * unit wide unless a size is given, so a face lies 0.5 from the centre. Most scenes are queried
 * without a step, because a newly enabled collider is found at once; a later change to a transform
 * needs SyncTransforms or a step first.
 */
#include <algorithm>

#include "engine/physics/PhysicsFixture.h"

namespace gs::test {
namespace {

using PhysicsQueryTest = PhysicsTest;
using Names = std::vector<std::string>;

// Keeps order and duplicates, so comparing the result with a list also checks the sorting and that
// no collider is reported twice.
Names NamesOf(const std::vector<RaycastHit>& hits) {
  Names out;
  for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
  return out;
}

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestHitWithPointAndNormal) {
  // Made before the nearer box, so returning hits in creation order would fail the checks below.
  StaticBox("far", {10, 0, 0});
  StaticBox("near", {5, 0, 0});
  StaticBox("aside", {5, 3, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  // The near box is centred at x = 5 and its front face is at 5 - 0.5 = 4.5. The normal there
  // points back towards the ray's origin, hence -1, and a ray of length 4 ends before reaching it.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(hit.transform(), &hit.collider->transform());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.0f));  // too short
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
  EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})), (Names{"near", "far"}));
}

TEST_F(PhysicsQueryTest, LayerMasksAndTriggers) {
  StaticBox("layer3", {3, 0, 0}, Vector3::one(), 3);
  StaticBox("ignored", {6, 0, 0}, Vector3::one(), Layers::IgnoreRaycast);
  GameObject* zone = StaticBox("zone", {9, 0, 0});
  zone->GetComponent<BoxCollider>()->setIsTrigger(true);
  StaticBox("plain", {12, 0, 0});
  const Vector3 o{0, 0, 0}, x{1, 0, 0};
  // No mask is given, so the default one applies: it drops the IgnoreRaycast box but keeps layer
  // 3, and triggers are reported.
  EXPECT_EQ(NamesOf(Physics::RaycastAll(o, x)), (Names{"layer3", "zone", "plain"}));
  EXPECT_EQ(NamesOf(Physics::RaycastAll(o, x, kInfiniteDistance, Layers::kAll)),
            (Names{"layer3", "ignored", "zone", "plain"}));
  // A complement mask sets every bit but the named one, so it lets the IgnoreRaycast layer back
  // in. The zone goes because of QueryTriggers::Ignore, not because of its layer.
  EXPECT_EQ(NamesOf(Physics::RaycastAll(o, x, kInfiniteDistance, ~Layers::Mask(3), QueryTriggers::Ignore)),
            (Names{"ignored", "plain"}));  // layer 2 is only left out by the default mask
  EXPECT_EQ(NamesOf(Physics::SphereCastAll(o, 0.5f, x, 20, Layers::Mask(3))), (Names{"layer3"}));
}

TEST_F(PhysicsQueryTest, SphereCastAllReturnsEveryBoxAlongTheSweep) {
  // A street of boxes along +z, some in reach of the sphere only by its radius, some out
  // of reach, one overlapping the start, one behind, and two on a masked-out layer.
  StaticBox("start", {0, 0, 0.5f});
  // Expected distance is how far the sphere's centre travels: front face 4.5 less radius 2 gives
  // 2.5. The contact point itself lies on the face, at z = 4.5.
  StaticBox("z5", {0, 0, 5});
  StaticBox("z10left", {-2.2f, 0, 10});  // grazed: 1.7 from the axis, radius 2
  StaticBox("z15right", {1.8f, 0, 15});
  StaticBox("z20", {0, 0, 20});
  StaticBox("out", {3.0f, 0, 8});       // 2.5 from the axis
  StaticBox("behind", {0, 0, -5});
  // Its front face is at 29.5, while a sphere of radius 2 swept 25 units reaches only z = 27.
  StaticBox("beyond", {0, 0, 30});      // past the distance
  StaticBox("masked", {0, 0, 12}, Vector3::one(), 7);
  StaticBox("masked2", {0, 0, 0}, Vector3::one(), 7);
  const uint32_t mask = ~Layers::Mask(7);
  std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 2.0f, {0, 0, 1}, 25.0f, mask);
  EXPECT_EQ(NamesOf(hits), (Names{"start", "z5", "z10left", "z15right", "z20"}));
  ASSERT_EQ(hits.size(), 5u);
  // A box already touching the sphere at the start counts as a hit at distance 0, and its normal
  // is the reverse of the sweep direction.
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
  EXPECT_NEAR(hits[1].distance, 5 - 0.5f - 2.0f, 0.02f);
  EXPECT_NEAR(hits[1].point.z, 4.5f, 0.02f);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  // Without the mask the masked boxes join in.
  Names all = NamesOf(Physics::SphereCastAll({0, 0, 0}, 2.0f, {0, 0, 1}, 25.0f, Layers::kAll));
  // The five from before plus the two on layer 7. Both "start" and "masked2" overlap the starting
  // sphere and tie at distance 0, so the check looks for the name instead of relying on its place.
  EXPECT_EQ(all.size(), 7u);
  EXPECT_NE(std::find(all.begin(), all.end(), "masked2"), all.end());
}

TEST_F(PhysicsQueryTest, SphereCastAllHitsEachColliderOfACompoundBody) {
  GameObject* tank = GameObject::Create("tank");
  tank->transform().SetPosition({0, 0, 10});
  // The colliders sit on child objects and the only Rigidbody is on the parent, so both parts
  // belong to one body. A search that kept one hit per body would lose a part.
  tank->AddComponent<Rigidbody>()->setIsKinematic(true);
  for (float x : {-1.0f, 1.0f}) {
    GameObject* part = GameObject::Create(x < 0 ? "left" : "right", &tank->transform());
    part->transform().SetLocalPosition({x, 0, 0});
    part->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  }
  Names hits = NamesOf(Physics::SphereCastAll({0, 0, 0}, 1.0f, {0, 0, 1}, 20.0f));
  // The parts lie symmetrically about the sweep, so they are hit at equal distance and their order
  // is not something to rely on.
  std::sort(hits.begin(), hits.end());
  EXPECT_EQ(hits, (Names{"left", "right"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "right");
  // The hit names the child's collider but the parent's body.
  EXPECT_EQ(hit.rigidbody(), tank->GetComponent<Rigidbody>());
}

// The camera's sweeps to several points of its target in one search: the same colliders as
// one SphereCastAll towards each point, each once; a trigger, a masked layer, a compound's
// parts, boxes grazed only by the radius and boxes beside every sweep included.
TEST_F(PhysicsQueryTest, SphereSweepsFromFindWhatEachSweepFindsTogether) {
  StaticBox("atStart", {0, 0, 0.3f});
  StaticBox("onHigh", {0, 3, 8});
  // Its near side is at x = 0.9, and no target has a positive x, so a radius of 0.6 never reaches
  // it; it belongs in neither list.
  StaticBox("grazedLow", {1.4f, -0.5f, 9});
  StaticBox("between", {0, 1, 5});
  StaticBox("aside", {6, 0, 8});
  StaticBox("pastTargets", {0, 0, 20});
  StaticBox("masked", {0, 1.5f, 6}, Vector3::one(), 7);
  StaticBox("zone", {-0.6f, 2, 7})->GetComponent<BoxCollider>()->setIsTrigger(true);
  GameObject* tank = GameObject::Create("tank");
  // The parts end up centred at x = -2.5 and 0.5. The right one spans 0 to 1 and is met by the
  // straight sweep; the left one ends at -2, about 1.1 from the sweep leaning to x = -1, so it is
  // missed.
  tank->transform().SetPosition({-1, 0, 9});
  tank->AddComponent<Rigidbody>()->setIsKinematic(true);
  for (float x : {-1.5f, 1.5f}) {
    GameObject* part = GameObject::Create(x < 0 ? "tankLeft" : "tankRight", &tank->transform());
    part->transform().SetLocalPosition({x, 0, 0});
    part->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  }
  const Vector3 from{0, 0, 0};
  // The last target is the start itself, a sweep of no length and no direction. The loop below
  // skips it, and SphereSweepsFrom has to cope with it among the others.
  const std::vector<Vector3> targets{{0, 4, 12}, {0, 0, 12}, {0, 0.3f, 12.2f}, {-1, 0, 10}, from};
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    Names names;  // sorted
  };
  for (const Case& c : {Case{~Layers::Mask(7), QueryTriggers::Ignore, {"atStart", "between", "onHigh", "tankRight"}},
                        Case{Layers::kAll, QueryTriggers::Collide,
                             {"atStart", "between", "masked", "onHigh", "tankRight", "zone"}}}) {
    Names expected;
    for (Vector3 t : targets) {
      if (Vector3::Distance(from, t) < 1e-3f) continue;
      for (const std::string& n : NamesOf(Physics::SphereCastAll(from, 0.6f, (t - from).normalized(),
                                                                  Vector3::Distance(from, t), c.mask, c.triggers)))
        if (std::find(expected.begin(), expected.end(), n) == expected.end()) expected.push_back(n);
    }
    std::vector<Collider*> swept;
    Physics::SphereSweepsFrom(swept, from, 0.6f, targets, c.mask, c.triggers);
    Names found;
    for (Collider* col : swept) found.push_back(col->gameObject()->name());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "as one sweep towards each target";
    // Fixed names as well, since the two searches could agree and both be wrong.
    EXPECT_EQ(found, c.names);
  }
  // Starts with an entry so that a call which returned early without clearing the buffer would be
  // noticed.
  std::vector<Collider*> none{nullptr};
  Physics::SphereSweepsFrom(none, from, 0.6f, std::vector<Vector3>{from});
  EXPECT_TRUE(none.empty()) << "no sweep long enough: nothing, and the buffer cleared";
}

TEST_F(PhysicsQueryTest, OverlapSphere) {
  StaticBox("a", {1, 0, 0});
  // Nearest face at 1.4 - 0.5 = 0.9, just inside the radius of 1; the box at z = 3 starts at 2.5
  // and stays out.
  StaticBox("b", {0, 0, 1.4f});
  StaticBox("c", {0, 0, 3});
  GameObject* d = StaticBox("d", {-1, 0, 0}, Vector3::one(), 5);
  std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 1.0f);
  Names names;
  for (Collider* c : found) names.push_back(c->gameObject()->name());
  // Compared unsorted, so this also fixes the order of the result: here, the order in which the
  // boxes were made.
  EXPECT_EQ(names, (Names{"a", "b", "d"}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, Layers::Mask(5)), (std::vector<Collider*>{d->GetComponent<BoxCollider>()}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).empty());
}

TEST_F(PhysicsQueryTest, CheckSphereAgreesWithOverlapSphere) {
  StaticBox("near", {0, 0, 1.4f});
  GameObject* far = StaticBox("far", {0, 0, 3}, Vector3::one(), 5);
  far->GetComponent<BoxCollider>()->setIsTrigger(true);
  struct Case {
    Vector3 centre;
    float radius;
    uint32_t mask;
    QueryTriggers q;
  };
  // The near box starts at z = 0.9, so radius 1 reaches it and 0.8 does not. The trigger at z = 3
  // is found or not by the trigger setting alone, and the Mask(5) case stands inside the near box,
  // whose layer is masked out.
  const Case cases[] = {{{0, 0, 0}, 1.0f, Layers::kAll, QueryTriggers::Collide},
                        {{0, 0, 0}, 0.8f, Layers::kAll, QueryTriggers::Collide},
                        {{0, 0, 3}, 0.2f, Layers::kAll, QueryTriggers::Collide},
                        {{0, 0, 3}, 0.2f, Layers::kAll, QueryTriggers::Ignore},
                        {{0, 0, 1.4f}, 0.2f, Layers::Mask(5), QueryTriggers::Collide},
                        {{0, 10, 0}, 1.0f, Layers::kAll, QueryTriggers::Collide}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre.z);
    EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, c.mask, c.q),
              !Physics::OverlapSphere(c.centre, c.radius, c.mask, c.q).empty());
  }
  // Agreement alone would also hold if both functions always found nothing, so one true and one
  // false answer are stated outright.
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.0f, Layers::kAll));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.2f, Layers::kAll, QueryTriggers::Ignore));
}

TEST_F(PhysicsQueryTest, QueriesFollowTheWorldAsItChanges) {
  GameObject* box = StaticBox("box", {5, 0, 0});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));  // enabled this frame: found at once
  box->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));  // switched off: gone at once
  box->SetActive(true);
  box->transform().SetPosition({0, 5, 0});
  // Moves reach the world at the next step, or when asked for.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
  // A body moved by physics is found where it went.
  GameObject* falling = BodyBox("falling", {20, 10, 0});
  app.seconds(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 100, 0}, {0, -1, 0}, hit));
  // The ray meets the top face, half a unit above the centre the transform reports.
  EXPECT_NEAR(hit.point.y, falling->transform().position().y + 0.5f, 1e-2f);
}

TEST_F(PhysicsQueryTest, CapsuleAndScaledShapes) {
  GameObject* pole = GameObject::Create("pole");
  // The height of 4 includes both caps and the last argument selects the y axis, so the capsule
  // spans y = -2 to 2.
  pole->AddComponent<CapsuleCollider>(0.5f, 4.0f, 1);
  GameObject* big = GameObject::Create("big");
  big->transform().SetPosition({10, 0, 0});
  big->transform().SetLocalScale({2, 2, 2});
  big->AddComponent<SphereCollider>(1.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);  // top of the upper cap
  ASSERT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);  // radius 1 scaled by 2
  big->transform().SetLocalScale({3, 3, 3});
  // The new scale is a transform change like any other: the shape in the world is resized only
  // once transforms are synced.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
}

TEST_F(PhysicsQueryTest, CentreAndSizeShapeTheCollider) {
  // Static, on a rotated object: the centre is in the object's own frame.
  GameObject* wall = GameObject::Create("wall");
  wall->transform().SetPosition({10, 0, 0});
  wall->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  auto* box = wall->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  box->setCenter({0, 0, 2});  // local +z is world +x after the turn
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // The collider's centre is at x = 10 + 2 = 12, and its near face at 12 - 0.5 = 11.5. With length
  // 3 along that axis the face moves to 12 - 1.5 = 10.5; the setters need no sync before the next
  // ray.
  EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
  box->setSize({1, 1, 3});  // 3 long along local z = world x
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 10.5f, 1e-3f);
  // On a body: the offset shape moves and rests with it.
  StaticBox("ground", {0, -0.5f, 20}, {10, 1, 10});
  GameObject* crate = GameObject::Create("crate");
  crate->transform().SetPosition({0, 5, 20});
  // Rotation is frozen so the offset keeps pointing straight down; a tipped crate would rest at
  // another height.
  crate->AddComponent<Rigidbody>()->setFreezeRotation(true);
  crate->AddComponent<BoxCollider>()->setCenter({0, -1, 0});
  app.seconds(3);
  // The ground's top is at y = 0, so the box rests with its centre at 0.5. That centre is 1 below
  // the object, which puts the object at 1.5.
  EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.03f);
}

// Uses plain TEST and its own TestApp, because the PhysicsTest fixture would install physics
// before the body of the test runs.
TEST(PhysicsWithoutSystemTest, QueriesFindNothingAndCollidersAreInert) {
  TestApp app;
  GameObject* box = GameObject::Create("box");
  auto* collider = box->AddComponent<BoxCollider>();
  EXPECT_FALSE(collider->inWorld());
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(Physics::SphereCastAll({0, 5, 0}, 1, {0, -1, 0}).empty());
  // Installing later picks up what is already there.
  InstallPhysics(app);
  EXPECT_TRUE(collider->inWorld());
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

}  // namespace
}  // namespace gs::test
