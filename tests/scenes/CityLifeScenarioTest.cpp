#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "creature/OccludeWhenPointed.h"
#include "opponents/HeliGun.h"
#include "opponents/TankController.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "play/GameManager.h"
#include "play/HoleDmg.h"
#include "play/MeteorController.h"
#include "play/SpawnPickUps.h"
#include "play/TimeManager.h"
#include "play/health.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

// The shipped level 1, played by hand (no bot): what the city does around the creature.
class CityLifeScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallIoSystems(app);
    ParseResult r = ParseCommandLine({"--scene", "play", "--level", "1"});
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options), 0);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    // The city's guns stay silent: only what these tests drop hurts the creature.
    for (const char* tag : {"Tank", "Helicopter"})
      for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) {
        if (auto* gun = g->GetComponentInChildren<TankController>()) gun->setEnabled(false);
        if (auto* gun = g->GetComponentInChildren<HeliGun>()) gun->setEnabled(false);
      }
    app.frames(1);
    gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->CurrentPlayer);
    // Past the intro: the clock runs and the creature is steered.
    for (int i = 0; i < 40 && !(TimeManager::Instance->_timeStart && gm->_canmove); ++i) app.seconds(0.5);
    ASSERT_TRUE(TimeManager::Instance->_timeStart);
  }
  GameObject* player() { return gm->CurrentPlayer.get(); }
  // The building nearest the creature, and the half width of its footprint along x.
  GameObject* NearestBuilding(float& halfX) {
    GameObject* best = nullptr;
    float bestD = 1e30f;
    for (GameObject* b : GameObject::FindGameObjectsWithTag("Buildings")) {
      const float d = (b->transform().position() - player()->transform().position()).sqrMagnitude();
      if (d < bestD) bestD = d, best = b;
    }
    if (best) halfX = best->GetComponent<BoxCollider>()->size().x * 0.5f;
    return best;
  }
  void Place(GameObject* g, Vector3 at) {
    g->transform().SetPosition(at);
    if (auto* rb = g->GetComponent<Rigidbody>()) rb->setVelocity(Vector3::zero());
  }

  TestApp app;
  GameManager* gm = nullptr;
};

TEST_F(CityLifeScenario, AMeteorFallsBesideTheCreatureAndHurtsItAndTheBuildingNextToIt) {
  for (int i = 0; i < 60 && !gm->lastMeteor(); ++i) app.seconds(0.5);
  GameObject* meteor = gm->lastMeteor();
  ASSERT_TRUE(meteor) << "the driver drops a meteor near the creature";
  auto* mc = meteor->GetComponent<MeteorController>();
  ASSERT_TRUE(mc->WarningArea->activeSelf()) << "its spot is marked first";
  EXPECT_LT((meteor->transform().position() - player()->transform().position()).magnitude(), 22.0f);

  // Put the marked spot on open ground between the creature and a building.
  float halfX = 0;
  GameObject* building = NearestBuilding(halfX);
  ASSERT_TRUE(building);
  Handle<health> wall = building->GetComponent<health>();
  health* self = player()->GetComponent<health>();
  const int wallBefore = wall->_currenthealth, selfBefore = self->_currenthealth;
  const Vector3 spot = building->transform().position() - Vector3{halfX + 2.5f, 0, 0};
  Place(meteor, spot);
  Place(player(), spot - Vector3{3, 0, 0});
  const int impacts = MeteorController::impacts();
  for (int i = 0; i < 40 && MeteorController::impacts() == impacts; ++i) app.seconds(0.25);
  ASSERT_EQ(MeteorController::impacts(), impacts + 1);
  // The blast, then the crater that opens under its feet.
  const int crater = mc->GroundDmgEffect->GetComponent<HoleDmg>()->Damage;
  EXPECT_EQ(self->_currenthealth, selfBefore - 50 - crater);
  EXPECT_TRUE(!wall || wall->_currenthealth <= wallBefore - 50) << "destroyed, or 50 points down";
  EXPECT_TRUE(mc->GroundDmgEffect->activeSelf()) << "a crater is left";
  EXPECT_EQ(Report::Build()["meteorsFallen"], MeteorController::impacts());
}

TEST_F(CityLifeScenario, ABuildingTheCreatureFellsDropsAPickupThatTheCreatureCollects) {
  gm->UseMeteor = false;
  float halfX = 0;
  GameObject* building = NearestBuilding(halfX);
  ASSERT_TRUE(building);
  auto* drop = building->GetComponent<SpawnPickUps>();
  if (!drop) drop = building->AddComponent<SpawnPickUps>();
  // The shipped table mostly drops nothing; this building always drops coins.
  auto coins = std::make_shared<SpawnItems>();
  coins->_pickupItems = {{PickupType::Coins, 1, PrefabRef{"Pickup/Coins"}}, {PickupType::DoNothing, 0, {}}};
  drop->spawnItems = coins;
  const int before = Prefs::GetInt(Keys::CoinsFixed);
  health* hp = building->GetComponent<health>();
  hp->TakeDamage(hp->_currenthealth, player()->GetComponent<xpAnimal>());
  app.seconds(2.5);  // it falls from ten units up and settles
  std::vector<GameObject*> dropped = GameObject::FindGameObjectsWithTag("Coins");
  ASSERT_EQ(dropped.size(), 1u);
  GameObject* pickup = dropped[0];
  EXPECT_LT(pickup->transform().position().y, 1.0f) << "it came down to the ground";
  Place(player(), pickup->transform().position() - Vector3{0, 0, 2});
  app.seconds(0.3);
  EXPECT_FALSE(pickup->activeInHierarchy());
  EXPECT_EQ(Prefs::GetInt(Keys::CoinsFixed), before + 25);
  EXPECT_EQ(Report::Build()["pickupsCollected"]["Coins"], 1);
}

TEST_F(CityLifeScenario, EveryBuildingCanTurnSeeThroughAndTheSharedTableRidesOnEveryOther) {
  int buildings = 0, occluders = 0, droppers = 0;
  for (GameObject* b : GameObject::FindGameObjectsWithTag("Buildings")) {
    ++buildings;
    occluders += b->GetComponent<OccludeWhenPointed>() ? 1 : 0;
    droppers += b->GetComponent<SpawnPickUps>() ? 1 : 0;
  }
  ASSERT_GT(buildings, 10);
  EXPECT_EQ(occluders, buildings);
  EXPECT_NEAR(droppers, buildings / 2, 1);
}

}  // namespace
}  // namespace gs
