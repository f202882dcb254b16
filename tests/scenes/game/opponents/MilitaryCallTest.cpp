/*
 * Checks how a level sends a tank against the creature. Tanks are built by the city builder with
 * their guns off, and once the game runs the call picks the nearest one that roams and can still
 * fight, moves it to a spot with a clear view and switches its gun on. Each test sets out its
 * tanks, runs a few frames so that they are ready, and only then starts the game, because the call
 * is made once and its choice is final.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "opponents/CheckTrigger.h"
#include "opponents/MilitaryCall.h"
#include "opponents/OpponentFixture.h"
#include "opponents/TankController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "city/CityLayout.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/MilitaryBuilder.h"

namespace gs::test {
namespace {

// The tank half of the call, on units the city builder makes: a creature at the origin facing
// +z, tanks about it, the level's call on an object of its own.
class MilitaryCallTest : public OpponentFixture {
 protected:
  void SetUp() override {
    OpponentFixture::SetUp();
    xpAnimal* creature = MakeFighter("Player");
    // Kinematic, so no push or fall moves the creature from the origin that the distances are
    // measured from.
    creature->gameObject()->AddComponent<Rigidbody>()->setIsKinematic(true);
    creature->gameObject()->AddComponent<CapsuleCollider>();
    player = creature->gameObject();
    gm->CurrentPlayer = player;
    call = GameObject::Create("Level")->AddComponent<MilitaryCall>();
    call->helicopter = false;
    call->tank = true;
  }
  // The kind decides how the tank behaves: in these tests tank is one that roams and tankGun one
  // that stands at its post.
  GameObject* Tank(const char* kind, Vector3 at) {
    Placement p;
    p.tag = "Tank";
    p.kind = kind;
    p.size = {1.8f, 1.2f, 3.0f};
    p.hitPoints = 40;
    p.position = at;
    return CityBuilder::BuildPlacement(p, nullptr);
  }
  // False for a tank with no controller as well as for one whose controller is disabled.
  static bool GunOn(const GameObject* tank) {
    const auto* gun = tank->GetComponentInChildren<TankController>();
    return gun && gun->enabled();
  }
  // Nothing solid between a tank's muzzle and the aim point over the creature.
  bool ClearLine(const GameObject* tank) const {
    const Vector3 from = tank->transform().position() + Vector3{0, 0.9f, 0};
    const Vector3 to = player->transform().position() + Vector3{0, 3, 0};
    RaycastHit hit;
    // The ray ends at the aim point, so nothing beyond the creature counts, and trigger volumes do
    // not block the view.
    if (!Physics::Raycast(from, (to - from).normalized(), hit, (to - from).magnitude(), Layers::kDefaultRaycastLayers,
                          QueryTriggers::Ignore))
      return true;
    // Reaching the creature itself, or a part of it, still counts as a clear line.
    return hit.collider->transform().IsChildOf(&player->transform());
  }
  float Apart(const GameObject* tank) const {
    // Measured along the ground: a difference in height does not count.
    Vector3 d = tank->transform().position() - player->transform().position();
    d.y = 0;
    return d.magnitude();
  }
  GameObject* player = nullptr;
  MilitaryCall* call = nullptr;
};

TEST_F(MilitaryCallTest, SendsTheNearestRoamingTankThatCanStillFightAndSwitchesItsGunOn) {
  // The three nearer tanks, at 10, 12 and 12 units, are each ruled out for a reason of their own:
  // a destroyer, a wreck and a standing gun. That leaves the one at 80, so a choice by distance
  // alone would fail.
  GameObject* destroyer = Tank("tank", {0, 0, 10});
  destroyer->GetComponentInChildren<CheckTrigger>()->_isPlayerDestructor = true;
  GameObject* wreck = Tank("tank", {12, 0, 0});
  GameObject* standing = Tank("tankGun", {-12, 0, 0});
  GameObject* far = Tank("tank", {0, 0, -80});
  app.frames(2);
  wreck->GetComponentInChildren<CheckTrigger>()->Death();
  EXPECT_FALSE(GunOn(far)) << "a roaming tank's gun waits for the call";

  // The game has not been started yet, so these frames must pass without a call.
  app.frames(3);
  EXPECT_FALSE(call->called()) << "not before the game runs";
  Run();
  app.frames(1);
  ASSERT_TRUE(call->called());
  EXPECT_EQ(call->sentTank(), far);
  EXPECT_NEAR(Apart(far), call->tankDistance, 0.1f);
  EXPECT_GT(far->transform().position().z, 15.0f) << "ahead of the creature, in view";
  EXPECT_GT(std::abs(far->transform().position().x), 5.0f) << "beside the creature, not hidden by it";
  // For two unit vectors a product above 0.99 means they are within about 8 degrees of each other.
  EXPECT_GT(Vector3::Dot(far->transform().forward(), (player->transform().position() - far->transform().position()).normalized()), 0.99f)
      << "facing the creature";
  EXPECT_TRUE(GunOn(far));
  EXPECT_TRUE(ClearLine(far));
  // The standing gun is not in this list; for that one only its place is checked.
  for (GameObject* other : {destroyer, wreck})
    EXPECT_FALSE(GunOn(other)) << other->name();
  EXPECT_NEAR(destroyer->transform().position().z, 10, 0.5f) << "a destroyer keeps its post";
  EXPECT_EQ(standing->transform().position(), (Vector3{-12, 0, 0}));

  // Once per level: a tank led away is not sent back.
  far->transform().SetPosition({0, 0, -80});
  app.frames(10);
  EXPECT_NEAR(far->transform().position().z, -80, 1.0f);
}

// A wall across the street ahead hides the creature from there: the tank is sent to a spot
// round it from which the line is clear, and only onto ground the level allows.
TEST_F(MilitaryCallTest, StandsWhereItSeesTheCreatureOnGroundTheLevelAllows) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 11});
  // The wall runs from x = -15 to 15 and from the ground up to 8, well above the aim point at 3.
  // The creature can be seen only from round an end, not over the top.
  wall->AddComponent<BoxCollider>(Vector3{30, 8, 1})->setCenter({0, 4, 0});
  GameObject* tank = Tank("tank", {60, 0, 60});
  // Only the half with x at or below 0 is allowed. The tank starts at x = 60, so it has to be
  // brought across, and the right-hand end of the wall is no answer.
  call->openGround = [](float x, float) { return x <= 0; };
  app.frames(2);
  Run();
  app.frames(1);
  ASSERT_EQ(call->sentTank(), tank);
  EXPECT_LE(tank->transform().position().x, 0.0f) << "only where the level allows";
  EXPECT_GT(std::abs(tank->transform().position().x), 15.0f) << "out past the end of the wall";
  EXPECT_TRUE(ClearLine(tank));
  // A range and not the exact set distance, since finding a clear spot may take the tank nearer or
  // farther.
  EXPECT_GT(Apart(tank), 10.0f);
  EXPECT_LT(Apart(tank), 32.0f);
}

TEST_F(MilitaryCallTest, WithoutATankThatCanFightNothingIsSentAndThePlayGoesOn) {
  GameObject* wreck = Tank("tank", {5, 0, 5});
  app.frames(2);
  wreck->GetComponentInChildren<CheckTrigger>()->Death();
  // Taken after the death, so that any movement from the fall itself is not held against the call.
  const Vector3 where = wreck->transform().position();
  Run();
  app.frames(2);
  // The call counts as made even when there was no tank to send.
  EXPECT_TRUE(call->called());
  EXPECT_EQ(call->sentTank(), nullptr);
  EXPECT_LT(Vector3::Distance(wreck->transform().position(), where), 0.01f) << "a wreck stays where it fell";
  EXPECT_FALSE(GunOn(wreck));
}

}  // namespace
}  // namespace gs::test
