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
#include "engine/camera/Camera.h"
#include "engine/hub/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/MinimapMarkers.h"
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
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use gm without
    // checking it again.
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
    // With no building found, halfX keeps the caller's value and null is returned, so callers
    // assert on the result before using either.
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
    // Without this, a body would carry the speed of its earlier motion into the new spot.
    if (auto* rb = g->GetComponent<Rigidbody>()) rb->setVelocity(Vector3::zero());
  }

  TestApp app;
  GameManager* gm = nullptr;
};

TEST_F(CityLifeScenario, AMeteorFallsBesideTheCreatureAndHurtsItAndTheBuildingNextToIt) {
  // Waits up to 30 s for the first meteor.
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
  // The spot lies 2.5 units off the building's side, and the creature goes 3 units further out.
  // With the building at x = 20 and halfX = 4, the meteor is put at x = 13.5 and the creature at
  // 10.5, so one blast has to reach both.
  const Vector3 spot = building->transform().position() - Vector3{halfX + 2.5f, 0, 0};
  Place(meteor, spot);
  Place(player(), spot - Vector3{3, 0, 0});
  // The counter is static, so the test looks for a rise from its current value, for up to 10 s.
  const int impacts = MeteorController::impacts();
  for (int i = 0; i < 40 && MeteorController::impacts() == impacts; ++i) app.seconds(0.25);
  ASSERT_EQ(MeteorController::impacts(), impacts + 1);
  // The blast, then the crater that opens under its feet.
  const int crater = mc->GroundDmgEffect->GetComponent<HoleDmg>()->Damage;
  // An exact sum: the blast's 50 and one dose from the crater. With 200 points and a crater damage
  // of 10, 140 must be left; a second dose would fail this.
  EXPECT_EQ(self->_currenthealth, selfBefore - 50 - crater);
  // The handle tests false once the building's health component is gone, so the points are read
  // only while it exists.
  EXPECT_TRUE(!wall || wall->_currenthealth <= wallBefore - 50) << "destroyed, or 50 points down";
  EXPECT_TRUE(mc->GroundDmgEffect->activeSelf()) << "a crater is left";
  EXPECT_EQ(Report::Build()["meteorsFallen"], MeteorController::impacts());
}

TEST_F(CityLifeScenario, ABuildingTheCreatureFellsDropsAPickupThatTheCreatureCollects) {
  // No meteor may damage the building or the creature while the pickup is followed.
  gm->UseMeteor = false;
  float halfX = 0;
  GameObject* building = NearestBuilding(halfX);
  ASSERT_TRUE(building);
  auto* drop = building->GetComponent<SpawnPickUps>();
  if (!drop) drop = building->AddComponent<SpawnPickUps>();
  // The shipped table mostly drops nothing; this building always drops coins.
  auto coins = std::make_shared<SpawnItems>();
  coins->_pickupItems = {{PickupType::Coins, 1, PrefabRef{"Pickup/Coins"}}, {PickupType::DoNothing, 0, {}}};
  // The dropper is pointed at a new table instead of editing the one it had, because that table is
  // shared with other buildings.
  drop->spawnItems = coins;
  const int before = Prefs::GetInt(Keys::CoinsFixed);
  health* hp = building->GetComponent<health>();
  // Damage equal to the remaining points brings it to exactly zero in one blow, with the creature
  // passed as the one who dealt it.
  hp->TakeDamage(hp->_currenthealth, player()->GetComponent<xpAnimal>());
  app.seconds(2.5);  // it falls from ten units up and settles
  std::vector<GameObject*> dropped = GameObject::FindGameObjectsWithTag("Coins");
  // Must stop the test on failure, since the next line indexes the list.
  ASSERT_EQ(dropped.size(), 1u);
  GameObject* pickup = dropped[0];
  EXPECT_LT(pickup->transform().position().y, 1.0f) << "it came down to the ground";
  // Set down two units short of the coins and not steered, so the pickup has to be collected from
  // there within 0.3 s.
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
  // Guards the comparisons below, which would hold trivially for a city with no buildings.
  ASSERT_GT(buildings, 10);
  EXPECT_EQ(occluders, buildings);
  // Integer division with a tolerance of one covers odd counts: 41 buildings allow 19 to 21
  // droppers.
  EXPECT_NEAR(droppers, buildings / 2, 1);
}

// Buildings wrecked one after another, as a player wrecks what is ahead, until one drops
// what the shipped table gives: the drop comes to rest beside the rubble, on screen, on
// open ground (not in a building that turns see-through as the camera passes), glowing,
// and marked on the minimap.
TEST_F(CityLifeScenario, APickupDroppedByAWreckedBuildingIsSeen) {
  gm->UseMeteor = false;
  LevelObjChecker::Instance->_buildingsToDestroy = 1000;  // the level goes on however many fall
  for (int i = 0; i < 20 && gm->isPlayCutScene; ++i) app.seconds(0.5);  // past the intro: the play view
  const char* const kinds[] = {"Coins", "SpeedBooster", "DamageBooster", "RageAbility", "BeamAbility"};
  auto dropped = [&]() -> GameObject* {
    for (const char* tag : kinds)
      if (GameObject* g = GameObject::FindWithTag(tag)) return g;
    return nullptr;
  };
  auto* xp = player()->GetComponent<xpAnimal>();
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  int wrecked = 0;
  Handle<GameObject> pickup;
  Vector3 rubble;
  for (; wrecked < 30 && !pickup; ++wrecked) {
    // The nearest standing building ahead of the camera.
    GameObject* next = nullptr;
    float best = 1e30f;
    for (GameObject* b : GameObject::FindGameObjectsWithTag("Buildings")) {
      auto* hp = b->GetComponent<health>();
      if (!hp || hp->_currenthealth <= 0 || !b->GetComponent<SpawnPickUps>()) continue;
      const Vector3 s = cam->WorldToScreenPoint(b->transform().position());
      if (s.z <= 0) continue;
      const float d = (b->transform().position() - player()->transform().position()).sqrMagnitude();
      if (d < best) best = d, next = b;
    }
    ASSERT_TRUE(next) << "a building with a drop ahead";
    rubble = next->transform().position();
    health* hp = next->GetComponent<health>();
    hp->TakeDamage(hp->_currenthealth, xp);
    app.frames(2);
    pickup = dropped();
  }
  ASSERT_TRUE(pickup) << "one of " << wrecked << " wrecked buildings dropped something";
  app.seconds(2.5);  // it falls and settles
  ASSERT_TRUE(pickup && pickup->activeInHierarchy()) << "still there to be picked up";
  const Vector3 at = pickup->transform().position();
  EXPECT_LT(at.y, 1.0f) << "on the ground";
  Vector3 flat = at - rubble;
  flat.y = 0;
  EXPECT_LT(flat.magnitude(), 40.0f) << "beside the rubble";
  Vector3 fromCreature = at - player()->transform().position();
  fromCreature.y = 0;
  EXPECT_GE(fromCreature.magnitude(), SpawnPickUps::kClearOfCreature - 0.5f) << "not dropped on its feet";
  for (Collider* c : Physics::OverlapSphere(at + Vector3{0, 1.4f, 0}, 1.0f))
    EXPECT_FALSE(c && !c->isTrigger() && c->CompareTag("Buildings")) << "inside a building: " << c->gameObject()->name();
  const Vector3 s = cam->WorldToScreenPoint(at + Vector3{0, 1.4f, 0});
  EXPECT_GT(s.z, 0) << "in front of the camera";
  EXPECT_GE(s.x, 0);
  EXPECT_LE(s.x, static_cast<float>(Screen::width()));
  EXPECT_GE(s.y, 0);
  EXPECT_LE(s.y, static_cast<float>(Screen::height()));
  Transform* glow = pickup->transform().Find("Glow");
  EXPECT_TRUE(glow && glow->gameObject()->activeInHierarchy()) << "it glows";
  auto* map = GameObject::FindObjectOfType<MinimapMarkers>(true);
  ASSERT_TRUE(map);
  ASSERT_TRUE(map->isActiveAndEnabled()) << "the minimap is up in play";
  app.seconds(1.1);  // the map looks for new pickups every second
  bool marked = false;
  for (const MinimapMarkers::Marker& m : map->markers)
    if (m.rect && m.rect->gameObject()->activeSelf() && m.letter && m.letter->text == "*") marked = true;
  EXPECT_TRUE(marked) << "a star on the minimap";
}

}  // namespace
}  // namespace gs
