/*
 * Runs a helicopter gun through simulated seconds and checks the times at which bullets leave the
 * pool. The gun hangs under an object carrying the flight controller, Run starts or stops the
 * game, and ShotTimes reads the shots back from the shared spawn record.
 */
#include <gtest/gtest.h>

#include "opponents/HeliController.h"
#include "opponents/HeliGun.h"
#include "opponents/OpponentFixture.h"

namespace gs::test {
namespace {

class HeliGunTest : public OpponentFixture {
 protected:
  // The gun is not handed its flight controller; it sits on the parent object. A caller that wants
  // to switch it off passes a pointer to receive it.
  HeliGun* Gun(HeliController** flight = nullptr) {
    GameObject* heli = GameObject::Create("Helicopter");
    auto* f = heli->AddComponent<HeliController>();
    if (flight) *flight = f;
    GameObject* g = GameObject::Create("Gun", &heli->transform());
    auto* gun = g->AddComponent<HeliGun>();
    gun->SpawnPoint = GameObject::Create("Muzzle", &g->transform());
    return gun;
  }
  std::vector<float> ShotTimes() {
    std::vector<float> t;
    for (const auto& s : Spawns("ChopperBullets")) t.push_back(s.time);
    return t;
  }
};

// 5 shots 1 s apart, 11 s from the last shot to the next, then bursts of 10.
TEST_F(HeliGunTest, FiresInBurstsOfFiveThenTenWithTenSecondPauses) {
  Gun();
  Run();
  app.frames(1);
  const float start = static_cast<float>(Time::time());
  app.seconds(40);
  std::vector<float> t = ShotTimes();
  ASSERT_GE(t.size(), 15u);
  for (float& x : t) x -= start;
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(t[static_cast<size_t>(i)], static_cast<float>(i), 0.05f) << i;
  EXPECT_NEAR(t[5] - t[4], 11, 0.1f) << "the pause";
  // Shots 5 to 14 form the second burst. With shots at 0 to 4 s and 15 to 24 s, the 40 s run
  // covers both bursts.
  for (int i = 6; i < 15; ++i) EXPECT_NEAR(t[static_cast<size_t>(i)] - t[static_cast<size_t>(i) - 1], 1, 0.05f) << i;
  if (t.size() > 15) {
    EXPECT_NEAR(t[15] - t[14], 11, 0.1f);
  }
}

TEST_F(HeliGunTest, AnInterruptedBurstResumesWhereItStopped) {
  HeliGun* gun = Gun();
  Run();
  app.seconds(2.5);
  EXPECT_EQ(ShotTimes().size(), 3u);
  Run(false);
  app.seconds(20);
  // Shots at 0, 1 and 2 s used three of five, so the counter holds the 2 still owed.
  EXPECT_EQ(gun->FiringTime, 2);
  EXPECT_EQ(ShotTimes().size(), 3u);
  Run();
  app.seconds(1.5);
  EXPECT_EQ(ShotTimes().size(), 5u) << "the two shots left of the burst";
}

// Fault mended: a shot-down helicopter kept firing while it fell.
TEST_F(HeliGunTest, AShotDownHelicopterStopsFiring) {
  HeliController* flight = nullptr;
  Gun(&flight);
  Run();
  app.seconds(1.5);
  const size_t fired = ShotTimes().size();
  flight->setEnabled(false);
  app.seconds(30);
  EXPECT_EQ(ShotTimes().size(), fired);
}

}  // namespace
}  // namespace gs::test
