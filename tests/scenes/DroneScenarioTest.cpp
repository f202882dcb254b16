#include <gtest/gtest.h>

#include <limits>

#include "arena/xpAnimal.h"
#include "creature/DroneAbility.h"
#include "creature/DroneGun.h"
#include "creature/PlayerAbilities.h"
#include "engine/physics/Rigidbody.h"
#include "play/GameManager.h"
#include "support/ContentDir.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// The shipped drone creature in a shipped level that asks for boats (the level names the
// creature it plays, so a copy of the content gives it the drone creature).
class DroneScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Set("levels.json", "/careers/1/levels/4/_characterToSpawn", kDroneCreature);
    test::StartPlayScene(app, {"--scene", "play", "--career", "1", "--level", "5"}, content.path().string());
    gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->CurrentPlayer);
    app.seconds(6.5);  // past the intro
    player = gm->CurrentPlayer.get();
    ASSERT_TRUE(player->GetComponent<PlayerAbilities>()->_drone) << "the creature carries a drone";
  }
  // The creature a few strides from `target`, facing it.
  void StandBefore(GameObject* target, float distance) {
    Vector3 to = target->transform().position() - player->transform().position();
    to.y = 0;
    Vector3 spot = target->transform().position() - to.normalized() * distance;
    spot.y = 0;
    player->transform().SetPositionAndRotation(spot, Quaternion::LookRotation(to.normalized()));
    if (auto* rb = player->GetComponent<Rigidbody>()) rb->setVelocity(Vector3::zero());
  }
  static constexpr int kDroneCreature = 3;
  test::ContentDir content{GS_CONTENT_DIR};
  TestApp app;
  GameManager* gm = nullptr;
  GameObject* player = nullptr;
};

TEST_F(DroneScenario, TheDronesBoltsSinkABoatAndPayTheCreature) {
  std::vector<GameObject*> boats = GameObject::FindGameObjectsWithTag("Boat");
  ASSERT_FALSE(boats.empty());
  GameObject* boat = boats.front();
  StandBefore(boat, 9);
  auto* xp = player->GetComponent<xpAnimal>();
  const int points = xp->points;
  DroneAbility::DoDrone.Raise();
  Handle<GameObject> target = boat;
  for (int f = 0; f < 60 * 6 && target; ++f) {
    StandBefore(target.get(), 9);  // the creature holds its place while the drone fires
    app.frames(1);
  }
  EXPECT_FALSE(target) << "sunk";
  EXPECT_GE(GameManager::BoatsDestroyed, 1) << "counted for the level's boats";
  EXPECT_GT(xp->points, points) << "its points paid to the creature";
  auto* gun = player->GetComponent<PlayerAbilities>()->_drone->GetComponent<DroneGun>();
  EXPECT_GT(gun->shotsFired(), 0);

  // And a car on the street.
  std::vector<GameObject*> cars = GameObject::FindGameObjectsWithTag("Cars");
  ASSERT_FALSE(cars.empty());
  Handle<GameObject> car = cars.front();
  const int carsBefore = GameManager::CarsDestroyed;
  for (int f = 0; f < 60 * 6 && car; ++f) {
    StandBefore(car.get(), 9);
    app.frames(1);
  }
  EXPECT_FALSE(car) << "wrecked";
  EXPECT_GT(GameManager::CarsDestroyed, carsBefore);
}

}  // namespace
}  // namespace gs
