/*
 * Checks a turret's aiming, its four-second firing cycle and its recoil. Gun builds a turret with
 * a muzzle in front, AimPoint puts a tagged object in the scene, and Run starts the game. Rockets
 * are read back from the spawn record, so a shot's place and rotation show where the muzzle was at
 * that moment.
 */
#include <gtest/gtest.h>

#include "opponents/OpponentFixture.h"
#include "opponents/TankController.h"

namespace gs::test {
namespace {

class TankControllerTest : public OpponentFixture {
 protected:
  TankController* Gun(Vector3 at = {0, 1, 0}) {
    GameObject* g = GameObject::Create("Turret");
    g->transform().SetPosition(at);
    auto* gun = g->AddComponent<TankController>();
    GameObject* muzzle = GameObject::Create("Muzzle", &g->transform());
    // Two units ahead of the turret, so an unturned gun at the origin fires from z = 2 less the
    // recoil.
    muzzle->transform().SetLocalPosition({0, 0, 2});
    gun->SpawnPoint = muzzle;
    return gun;
  }
  // The gun is not given this object; it has to find it in the scene.
  GameObject* AimPoint(Vector3 at) {
    GameObject* t = GameObject::Create("Target");
    t->setTag("Target");
    t->transform().SetPosition(at);
    return t;
  }
};

TEST_F(TankControllerTest, FindsTheAimPointAfterASecondAndFiresARocketEveryFourSeconds) {
  TankController* gun = Gun();
  GameObject* target = AimPoint({10, 1, 0});
  Run();
  app.frames(1);
  EXPECT_FALSE(gun->target);
  ASSERT_EQ(Spawns("TankRockets").size(), 1u) << "the first shot at once, unaimed";
  EXPECT_NEAR(Spawns("TankRockets")[0].at.z, 2 - TankController::kJerk, 1e-3) << "from the recoiled muzzle";
  app.seconds(1.05);
  EXPECT_EQ(gun->target.get(), target);
  EXPECT_NEAR(Vector3::Angle(gun->transform().forward(), {1, 0, 0}), 0, 0.5) << "turned to the aim point";
  app.seconds(3);
  const auto shots = Spawns("TankRockets");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[1].time - shots[0].time, 4, 0.02);
  EXPECT_NEAR(Vector3::Angle(shots[1].rotation * Vector3::forward(), {1, 0, 0}), 0, 0.5)
      << "along the muzzle, which now points at the aim point";
  // About 12 s have now passed, giving shots at 0, 4, 8 and 12 s.
  app.seconds(8);
  EXPECT_EQ(Spawns("TankRockets").size(), 4u);
}

TEST_F(TankControllerTest, RecoilsBackAndForthOnEveryShot) {
  TankController* gun = Gun({5, 1, 5});
  Run();
  app.frames(1);
  EXPECT_NEAR(gun->transform().position().z, 5 - TankController::kJerk, 1e-4);
  app.seconds(0.25);
  EXPECT_NEAR(gun->transform().position().z, 5, 1e-4);
}

TEST_F(TankControllerTest, StopsFiringWhenTheGameStopsAndKeepsItsHeadingWithoutAnAimPoint) {
  TankController* gun = Gun();
  Run();
  app.seconds(1.5);
  EXPECT_FALSE(gun->target) << "a scene without an aim point";
  Run(false);
  // Had the cycle gone on, shots at 4 and 8 s would fall within this wait.
  app.seconds(10);
  EXPECT_EQ(Spawns("TankRockets").size(), 1u) << "the running cycle ends; no new one starts";
  EXPECT_FALSE(gun->Fire);
}

// Fault mended: an aim point destroyed after it was found is no longer aimed at.
TEST_F(TankControllerTest, ADestroyedAimPointIsNoLongerFollowed) {
  TankController* gun = Gun();
  GameObject* target = AimPoint({0, 1, 10});
  Run();
  app.seconds(1.1);
  ASSERT_EQ(gun->target.get(), target);
  Destroy(target);
  app.frames(1);
  // Read one frame after the destruction, so later turning would show up as a difference.
  const Quaternion heading = gun->transform().rotation();
  app.seconds(5);
  EXPECT_FALSE(gun->target);
  EXPECT_EQ(gun->transform().rotation(), heading);
  EXPECT_EQ(Spawns("TankRockets").size(), 2u) << "and fires on straight ahead";
}

}  // namespace
}  // namespace gs::test
