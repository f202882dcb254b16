/*
 * Damages objects of every tag and checks what their destruction does: counts, pop-ups, points,
 * effects and the fate of the object. Two paths run through the tests: `TakeDamage`, a creature's
 * hit, which can count and pay, and `TakeDamageWithMeteor`, which removes without either.
 * Helicopters differ, being counted at the crash and not at the hit. Most tests step one frame
 * after building an object, so its points are filled, and one more after the hit, so a pending
 * removal takes effect.
 */
#include <gtest/gtest.h>

#include "opponents/CheckTrigger.h"
#include "opponents/HeliController.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "play/HoleDmg.h"
#include "play/SpawnPickUps.h"
#include "play/WreckFixture.h"

namespace gs {
namespace {

using test::FxProbe;
using test::WreckFixture;

class HealthTest : public WreckFixture {
 protected:
  // The managers are switched on before each test body, which may then pick a mode; without that
  // the preference keeps the base fixture's value of 2.
  void SetUp() override {
    WreckFixture::SetUp();
    Activate();
  }
  // Sets every category through member pointers, so no tag in the parameter tables goes without a
  // pop-up merely because the level does not ask for it.
  void AllTargets(int n) {
    LevelMode();
    for (int LevelObjChecker::*t :
         {&LevelObjChecker::_carsToDestroy, &LevelObjChecker::_buildingsToDestroy, &LevelObjChecker::_pepoleToEat,
          &LevelObjChecker::_BikesToDestroy, &LevelObjChecker::_heliToDestroy, &LevelObjChecker::_tanksToDestroy,
          &LevelObjChecker::_boatsToDestroy})
      checker->*t = n;
  }
  // Summing all the counters exposes a destruction booked under the wrong category as well as one
  // booked twice.
  static int TotalCounted() {
    return GameManager::CarsDestroyed + GameManager::BuildingsDestroyed + GameManager::PeopleKilled +
           GameManager::BikesDestroyed + GameManager::HeliDestroyed + GameManager::TanksDestroyed +
           GameManager::BoatsDestroyed;
  }
  static int Effects() { return static_cast<int>(FxProbe::spawns().size()); }
  // A slab for falling bodies to land on, its top at y = 0.
  void Ground() {
    // The box is 2 high and centred at y = -1, so it spans -2 to 0.
    GameObject* g = GameObject::Create("Ground");
    g->AddComponent<BoxCollider>(Vector3{200, 2, 200})->setCenter({0, -1, 0});
  }
  // Gravity is off, so the body hovers until it is shot down. The controller gets its body before
  // activation.
  health* MakeHelicopter(Vector3 at, int points = 25) {
    GameObject* g = GameObject::Create("Helicopter", nullptr, false);
    g->setTag("Helicopter");
    g->transform().SetPosition(at);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setMass(1000);
    rb->setUseGravity(false);
    g->AddComponent<HeliController>()->_rb = rb;
    g->AddComponent<BoxCollider>(Vector3{1.6f, 1.5f, 4.2f});
    auto* hp = g->AddComponent<health>();
    hp->_totalhealth = points;
    g->SetActive(true);
    return hp;
  }
  // A contact from `other` as the physics would deliver it.
  static void Bump(health* hp, GameObject* other) {
    // Calls the handler directly with an empty contact point, so a test decides exactly which
    // contacts come and in which order. `other` needs a collider, which `Solid` provides.
    Collision c(other->GetComponent<Collider>(), ContactPoint{}, Vector3{});
    hp->OnCollisionEnter(c);
  }
  GameObject* Solid(const char* tag) {
    GameObject* g = GameObject::Create(tag);
    g->setTag(tag);
    g->AddComponent<BoxCollider>();
    return g;
  }
};

TEST_F(HealthTest, BuildingOfHundredPointsHitForSixtyTwiceFallsOnTheSecondHit) {
  LevelMode([](LevelObjChecker& c) { c._buildingsToDestroy = 3; });
  ui->DestroyedBuildings = MakeText("count");
  health* b = MakeThing("Buildings", 100, {5, 0, 7});
  b->_fillbar = GameObject::Create("bar")->AddComponent<Image>();
  b->barHolder = GameObject::Create("holder");
  xpAnimal* creature = MakeFighter("Player");
  // The first frame fills `_currenthealth` from `_totalhealth`.
  app.frames(1);
  EXPECT_EQ(b->_currenthealth, 100);
  EXPECT_FLOAT_EQ(b->_fillbar->fillAmount(), 1.0f);
  EXPECT_FALSE(b->barHolder->activeSelf()) << "an unhurt building shows no bar";

  // 100 - 60 leaves 40, so the bar stands at 40 / 100 = 0.4 and becomes visible; nothing is
  // counted or paid while points remain.
  b->TakeDamage(60, creature);
  EXPECT_EQ(b->_currenthealth, 40);
  EXPECT_FLOAT_EQ(b->_fillbar->fillAmount(), 0.4f);
  EXPECT_TRUE(b->barHolder->activeSelf());
  EXPECT_EQ(GameManager::BuildingsDestroyed, 0);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(creature->points, 0);
  EXPECT_EQ(Effects(), 0);
  EXPECT_TRUE(b->GetComponent<BoxCollider>()->enabled());

  // 40 - 60 goes below zero, yet the bar stops at 0. The creature is paid the building's full 100
  // points, not the 120 dealt.
  b->TakeDamage(60, creature);
  EXPECT_EQ(GameManager::BuildingsDestroyed, 1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], ui->BuildingsTextAnimator.get());
  EXPECT_EQ(text(ui->DestroyedBuildings), "1") << "the objectives were re-evaluated";
  EXPECT_EQ(creature->points, 100);
  ASSERT_EQ(Spawned("BuildingExplosion"), 1);
  EXPECT_EQ(LastSpawn("BuildingExplosion")->at, (Vector3{5, 0, 7}));
  EXPECT_FLOAT_EQ(b->_fillbar->fillAmount(), 0.0f);
}

TEST_F(HealthTest, CreatureHitBuildingCollapsesTwistingAndIsGoneAfterThreeSeconds) {
  health* b = MakeThing("Buildings", 10);
  Handle<GameObject> building = b->gameObject();
  auto* rb = b->GetComponent<Rigidbody>();
  app.frames(1);
  // A null attacker is accepted: the building still falls and there is simply nobody to pay.
  b->TakeDamage(10, nullptr);
  EXPECT_FALSE(b->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(rb->isKinematic());
  bool halfTurn = false;
  // The tilt is one of five whole numbers, so each candidate is tried. With w = 0 the rotation is
  // a half turn, and x of at most 4 against y of -90 keeps the axis within about 3 degrees of
  // vertical.
  for (int r = 0; r < 5; ++r)
    halfTurn = halfTurn || building->transform().rotation() == Quaternion(static_cast<float>(r), -90, 0, 0).normalized();
  EXPECT_TRUE(halfTurn) << "a half turn about a nearly vertical axis";

  // A single 0.02 s step shows the force before gravity can blur it: 3000 / 50 = 60, less 9.81 is
  // 50.19, times 0.02 gives about 1 unit per second.
  app.Frame(0.02);  // the one step that carries the upward force
  // dv = (3000 / 50 - 9.81) * 0.02: a hop, not a launch.
  EXPECT_NEAR(rb->velocity().y, (3000.0f / 50.0f - 9.81f) * 0.02f, 0.05f);
  // With the 0.02 s step this reaches 2.82 s, just short of the removal; the next 0.25 s passes it
  // at 3.07 s.
  app.seconds(2.8);
  ASSERT_TRUE(building) << "still there just before 3 s";
  EXPECT_LT(building->transform().position().y, -1.0f) << "with its collider off it sinks through the ground";
  app.seconds(0.25);
  EXPECT_FALSE(building) << "removed 3 s after the hit";
}

TEST_F(HealthTest, BuildingCarryingAPickupSpawnerDropsOnlyWhenACreatureFellsIt) {
  // Overrides the drop to count calls, so the test needs no drop table and does not depend on a
  // random draw.
  struct CountingDrop : SpawnPickUps {
    int calls = 0;
    void SpawnPickableItem() override { ++calls; }
  };
  health* felled = MakeThing("Buildings", 5);
  health* blasted = MakeThing("Buildings", 5);
  auto* a = felled->gameObject()->AddComponent<CountingDrop>();
  auto* b = blasted->gameObject()->AddComponent<CountingDrop>();
  app.frames(1);
  felled->TakeDamage(5, nullptr);
  blasted->TakeDamageWithMeteor(5);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 0);
}

// One destruction by a creature, per tag, in level mode with every target at 1.
struct DestructionCase {
  const char* tag;
  const char* effect;  // nullptr: none
  int* counter;        // nullptr: not counted
  // A member pointer, because the animators are created only when the test body runs `LevelMode`,
  // long after this table is built.
  Handle<Animator> GameUiManager::*popUp;
  // `Collapsing` means the object is still there a frame later with its collider off; `Stays`
  // means it is neither removed nor switched off.
  enum Fate { Destroyed, Collapsing, SwitchedOff, Stays } fate;
  int bonus;
};

// GoogleTest finds this overload by argument lookup and prints the tag in failure messages instead
// of raw bytes.
void PrintTo(const DestructionCase& c, std::ostream* os) { *os << c.tag; }

// `HealthTest` already derives from `::testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class DestructionByTag : public HealthTest, public ::testing::WithParamInterface<DestructionCase> {};

TEST_P(DestructionByTag, CountsPopsUpAndPaysWhatTheTagSays) {
  const DestructionCase& c = GetParam();
  AllTargets(1);
  health* thing = MakeThing(c.tag, 7, {3, 0, 4});
  Handle<GameObject> obj = thing->gameObject();
  xpAnimal* creature = MakeFighter("Player");
  app.frames(1);
  // 9 damage against 7 points: the payout is the 7 the object was worth plus its bonus, so
  // overkill earns nothing extra.
  thing->TakeDamage(9, creature);
  // Removal is completed by the frame, after which the handle in `obj` tests false.
  app.frames(1);

  EXPECT_EQ(creature->points, 7 + c.bonus);
  // A total of 1 together with the tag's own counter at 1 shows that no other category moved.
  EXPECT_EQ(TotalCounted(), c.counter ? 1 : 0);
  if (c.counter) {
    EXPECT_EQ(*c.counter, 1);
  }
  if (c.popUp) {
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], (ui->*c.popUp).get());
  } else {
    EXPECT_TRUE(fired.empty());
  }
  EXPECT_EQ(Effects(), c.effect ? 1 : 0);
  if (c.effect) {
    ASSERT_EQ(Spawned(c.effect), 1);
    EXPECT_EQ(LastSpawn(c.effect)->at, (Vector3{3, 0, 4}));
  }
  switch (c.fate) {
    case DestructionCase::Destroyed: EXPECT_FALSE(obj); break;
    case DestructionCase::Collapsing:
      ASSERT_TRUE(obj);
      EXPECT_FALSE(obj->GetComponent<BoxCollider>()->enabled());
      break;
    case DestructionCase::SwitchedOff:
      ASSERT_TRUE(obj);
      EXPECT_FALSE(obj->activeSelf());
      break;
    case DestructionCase::Stays:
      ASSERT_TRUE(obj);
      EXPECT_TRUE(obj->activeSelf());
      break;
  }
}

const DestructionCase kDestructions[] = {
    {"Buildings", "BuildingExplosion", &GameManager::BuildingsDestroyed, &GameUiManager::BuildingsTextAnimator,
     DestructionCase::Collapsing, 0},
    {"Cars", "CarExplosion", &GameManager::CarsDestroyed, &GameUiManager::CarsTextAnimator, DestructionCase::Destroyed, 0},
    {"Boat", "CarExplosion", &GameManager::BoatsDestroyed, &GameUiManager::BoatTxtAnim, DestructionCase::Destroyed, 0},
    {"Bikes", "CarExplosion", &GameManager::BikesDestroyed, &GameUiManager::BikesTextAnimator, DestructionCase::Destroyed,
     0},
    {"SmallObjects", "SmallExplosion", nullptr, nullptr, DestructionCase::Destroyed, 0},
    // A civilian pays its points plus 2.
    {"Pickups", nullptr, &GameManager::PeopleKilled, &GameUiManager::PeopleTextAnimator, DestructionCase::SwitchedOff, 2},
    {"Tank", nullptr, &GameManager::TanksDestroyed, &GameUiManager::TanksTextAnim, DestructionCase::Stays, 0},
    // Counted when it crashes, not when it is shot down.
    {"Helicopter", nullptr, nullptr, nullptr, DestructionCase::Stays, 0},
    {"Enemy", nullptr, nullptr, nullptr, DestructionCase::Stays, 0},
    {"Untagged", nullptr, nullptr, nullptr, DestructionCase::Stays, 0},
};
// The tag becomes part of the test name, so tags have to be unique in the table and contain only
// characters GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Tags, DestructionByTag, ::testing::ValuesIn(kDestructions),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(HealthTest, FreeModeCountsNothingAndPopsNothingButStillPays) {
  LevelMode();  // a checker and animators exist, as they might in a scene
  FreeMode();
  xpAnimal* creature = MakeFighter("Player");
  int paid = 0;
  for (const char* tag : {"Buildings", "Cars", "Boat", "Bikes", "Pickups", "Tank"}) {
    health* h = MakeThing(tag, 4);
    // No frame has run, so the points are set by hand. The payout still comes from `_totalhealth`,
    // which is why each object pays 4 although 1 point was left.
    h->_currenthealth = 1;
    h->TakeDamage(1, creature);
    paid += 4 + h->bonus();
  }
  EXPECT_EQ(TotalCounted(), 0);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(creature->points, paid);
  // Six objects at 4 points each plus the civilian's bonus of 2 make 26.
  EXPECT_EQ(paid, 6 * 4 + 2);
}

TEST_F(HealthTest, LevelThatDoesNotAskForBuildingsCountsThemWithoutAPopUp) {
  // The building target stays at its default, so the counter still rises while the pop-up is left
  // out.
  LevelMode([](LevelObjChecker& c) { c._carsToDestroy = 1; });
  health* b = MakeThing("Buildings", 3);
  app.frames(1);
  b->TakeDamage(3, nullptr);
  EXPECT_EQ(GameManager::BuildingsDestroyed, 1);
  EXPECT_TRUE(fired.empty());
}

TEST_F(HealthTest, CarMainParentGoesOnTheCreaturePathButOnlyTheChildOnTheMeteorPath) {
  // Returns handles instead of pointers, so the test can ask whether root and body still exist
  // after they were destroyed.
  auto makeCar = [&](const char* name) {
    GameObject* root = GameObject::Create(name);
    health* body = MakeThing("Cars", 6);
    body->transform().SetParent(&root->transform(), false);
    body->_CarMainParent = root;
    return std::pair<Handle<GameObject>, Handle<GameObject>>{root, body->gameObject()};
  };
  auto [bittenRoot, bittenBody] = makeCar("bitten");
  auto [blastedRoot, blastedBody] = makeCar("blasted");
  app.frames(1);
  bittenBody->GetComponent<health>()->TakeDamage(6, nullptr);
  blastedBody->GetComponent<health>()->TakeDamageWithMeteor(6);
  app.frames(1);
  EXPECT_FALSE(bittenRoot) << "the whole car goes";
  EXPECT_FALSE(bittenBody);
  EXPECT_TRUE(blastedRoot) << "the meteor path removes only the object that carries health";
  EXPECT_FALSE(blastedBody);
  EXPECT_EQ(Spawned("CarExplosion"), 2);
}

// Environmental damage: effect and removal by tag, never a count, a pop-up or points.
struct MeteorCase {
  const char* tag;
  const char* effect;
  // When both flags are false the object is left standing and switched on, as the tank is.
  bool destroyed;   // else switched off (civilians) or left
  bool switchedOff;
};

void PrintTo(const MeteorCase& c, std::ostream* os) { *os << c.tag; }

class MeteorByTag : public HealthTest, public ::testing::WithParamInterface<MeteorCase> {};

TEST_P(MeteorByTag, RemovesWithoutCountingOrCollapse) {
  const MeteorCase& c = GetParam();
  // With every target set, a count or pop-up made by mistake would show up here.
  AllTargets(1);
  health* thing = MakeThing(c.tag, 5, {1, 0, 2});
  Handle<GameObject> obj = thing->gameObject();
  app.frames(1);
  // 5 - 4 leaves 1 point and no effect; the second hit takes it to -3 and triggers the removal.
  thing->TakeDamageWithMeteor(4);
  EXPECT_EQ(Effects(), 0) << "points left: nothing happens";
  thing->TakeDamageWithMeteor(4);
  // Within the same frame the object still exists, so its body can be inspected. Among these tags
  // only a building has one.
  if (auto* rb = obj->GetComponent<Rigidbody>()) {
    EXPECT_TRUE(rb->isKinematic()) << "no collapse on this path";
  }
  app.frames(1);
  EXPECT_EQ(TotalCounted(), 0);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(Effects(), c.effect ? 1 : 0);
  if (c.effect) {
    EXPECT_EQ(Spawned(c.effect), 1);
  }
  if (c.destroyed) {
    EXPECT_FALSE(obj);
  } else {
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->activeSelf(), !c.switchedOff);
  }
}

const MeteorCase kMeteorCases[] = {
    {"Buildings", "BuildingExplosion", true, false}, {"Cars", "CarExplosion", true, false},
    {"Boat", "CarExplosion", true, false},           {"Bikes", "CarExplosion", true, false},
    {"SmallObjects", "SmallExplosion", true, false}, {"Pickups", nullptr, false, true},
    {"Tank", nullptr, false, false},
};
INSTANTIATE_TEST_SUITE_P(Tags, MeteorByTag, ::testing::ValuesIn(kMeteorCases),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(HealthTest, MeteorKillsThePlayersCreatureOnlyWhilePlayIsOn) {
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "playing" : "end sequence");
    health* creature = MakeThing("Player", 100);
    app.frames(1);
    gm->GameStart = playing;
    // Both flags start out true in each pass, so a flag still true afterwards proves that the
    // second-chance offer did not run.
    gm->_canmove = true;
    timer->_timeStart = true;
    creature->TakeDamageWithMeteor(150);
    EXPECT_FALSE(gm->GameStart);
    EXPECT_EQ(gm->_canmove, !playing) << "the second-chance offer stops the creature";
    EXPECT_EQ(timer->_timeStart, !playing) << "and the clock";
    // Leaves no earlier player switched on when the second pass builds its own.
    creature->gameObject()->SetActive(false);
  }
}

TEST_F(HealthTest, MeteorKillsARivalWithItsDeathSoundWhileCreatureHitsOnlyLowerItsPoints) {
  xpAnimal* rival = MakeFighter("Enemy", 3);
  rival->deathSound = AudioLibrary::Get(Sound::Roar);
  rival->gameObject()->AddComponent<AudioSource>();
  auto* hp = rival->gameObject()->AddComponent<health>();
  hp->_totalhealth = 100;
  xpAnimal* player = MakeFighter("Player", 1);
  app.frames(1);
  // 100 - 150 puts the rival at -50, and it lives on; the player is paid the full 100 all the
  // same.
  hp->TakeDamage(150, player);
  EXPECT_FALSE(rival->_isdead) << "a creature's hit decides nothing here";
  EXPECT_EQ(player->points, 100);
  audio()->clear();
  // The points are already below zero, so any hit on this path is enough to kill. The audio record
  // was cleared just before, so the single sound belongs to this hit.
  hp->TakeDamageWithMeteor(10);
  EXPECT_TRUE(rival->_isdead);
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::OneShot, rival->deathSound->name), 1);
  app.seconds(4.1);
  EXPECT_FALSE(rival->gameObject()->activeSelf());
}

TEST_F(HealthTest, DestroyedTankIsCountedAndHandedToItsAttackVolume) {
  AllTargets(1);
  health* tank = MakeThing("Tank", 40, {2, 0, 2});
  GameObject* volume = GameObject::Create("AttackTrigger", &tank->transform());
  auto* trigger = volume->AddComponent<CheckTrigger>();
  // The volume is a child of the tank and refers back to it, which is the wiring the handover
  // relies on.
  trigger->_mainParent = &tank->transform();
  Handle<GameObject> obj = tank->gameObject();
  app.frames(1);
  tank->TakeDamage(40, nullptr);
  EXPECT_EQ(GameManager::TanksDestroyed, 1);
  EXPECT_TRUE(trigger->_isdead);
  // It is the `health` component that is switched off here, not the object, which remains visible
  // as a wreck.
  EXPECT_FALSE(tank->enabled());
  EXPECT_FALSE(obj->GetComponent<BoxCollider>()->enabled());
  app.seconds(3);
  EXPECT_TRUE(obj->activeSelf()) << "the body stays as a wreck";

  // The meteor path hands the tank over too, without counting it.
  health* other = MakeThing("Tank", 40);
  auto* otherTrigger = GameObject::Create("AttackTrigger", &other->transform())->AddComponent<CheckTrigger>();
  otherTrigger->_mainParent = &other->transform();
  app.frames(1);
  other->TakeDamageWithMeteor(40);
  EXPECT_TRUE(otherTrigger->_isdead);
  EXPECT_EQ(GameManager::TanksDestroyed, 1);
}

TEST_F(HealthTest, TankWithoutAttackVolumeIsStillCountedAndLeftStanding) {
  AllTargets(1);
  health* tank = MakeThing("Tank", 40);
  app.frames(1);
  tank->TakeDamage(40, nullptr);
  // A second lethal hit by the other path must neither add to the count nor fail on the absent
  // volume.
  tank->TakeDamageWithMeteor(40);
  EXPECT_EQ(GameManager::TanksDestroyed, 1);
  EXPECT_TRUE(tank->gameObject()->activeSelf());
}

TEST_F(HealthTest, ShotDownHelicopterFallsAndIsCountedOnlyWhenItCrashes) {
  AllTargets(1);
  Ground();
  health* heli = MakeHelicopter({0, 12, 0});
  Handle<GameObject> obj = heli->gameObject();
  auto* rb = obj->GetComponent<Rigidbody>();
  xpAnimal* creature = MakeFighter("Player");
  app.seconds(0.5);
  EXPECT_NEAR(obj->transform().position().y, 12, 0.01) << "hovering";

  heli->TakeDamage(30, creature);
  // The controller goes off, the mass drops from 1000 to 200 and gravity comes on, so from here
  // physics alone moves the body.
  EXPECT_FALSE(obj->GetComponent<HeliController>()->enabled());
  EXPECT_FLOAT_EQ(rb->mass(), 200);
  EXPECT_TRUE(rb->useGravity());
  EXPECT_EQ(creature->points, 25);
  EXPECT_EQ(GameManager::HeliDestroyed, 0) << "not counted while it falls";
  EXPECT_TRUE(fired.empty());

  // Stops as soon as the object is gone. A free fall from 12 units takes about 1.6 s, roughly 94
  // frames, so 180 leaves ample room.
  for (int f = 0; f < 180 && obj; ++f) app.frames(1);
  EXPECT_FALSE(obj) << "it crashed into the ground";
  EXPECT_EQ(GameManager::HeliDestroyed, 1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], ui->HelisTextAnimator.get());
  EXPECT_EQ(Spawned("CarExplosion"), 1);
  EXPECT_EQ(app.log().count("HEliDeathCo"), 1);
}

TEST_F(HealthTest, AnyContactButItsOwnBulletsEndsAHelicopterEvenAtFullPoints) {
  AllTargets(1);
  health* heli = MakeHelicopter({0, 20, 0});
  Handle<GameObject> obj = heli->gameObject();
  app.frames(1);
  // Bullets carry their own tag, and a contact with that tag is ignored.
  Bump(heli, Solid("ChooperBullets"));
  app.frames(1);
  EXPECT_TRUE(obj) << "its own bullets never end it";
  EXPECT_EQ(GameManager::HeliDestroyed, 0);

  // Flying into a building, untouched by any creature: two contacts in one step.
  GameObject* tower = Solid("Buildings");
  Bump(heli, tower);
  // The second contact arrives before the frame that removes the helicopter, so the first one has
  // to mark it as crashed; otherwise one loss would count twice.
  Bump(heli, Solid("Untagged"));
  app.frames(1);
  EXPECT_FALSE(obj);
  EXPECT_EQ(GameManager::HeliDestroyed, 1) << "one helicopter is one count";
  EXPECT_EQ(Spawned("CarExplosion"), 1);
  EXPECT_EQ(app.log().count("HEliDeathCo"), 1);
}

TEST_F(HealthTest, HelicopterCrashIsDeliveredByThePhysics) {
  Ground();
  // The box is 1.5 high, so at y = 0.7 its underside lies at -0.05, already inside the slab.
  // Physics therefore reports a contact without any fall.
  health* heli = MakeHelicopter({0, 0.7f, 0});  // its skids touch the ground
  Handle<GameObject> obj = heli->gameObject();
  app.frames(3);
  EXPECT_FALSE(obj);
  EXPECT_EQ(GameManager::HeliDestroyed, 0) << "free mode: the crash is not counted";
}

struct HoleCase {
  const char* tag;
  // False means the object has no `health` at all; the contact must then pass without effect.
  bool withHealth;
  bool hurt;
};
void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.tag << (c.withHealth ? "+health" : ""); }
class HoleDmgTest : public HealthTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleDmgTest, HurtsOnlyCreaturesThatCarryHealth) {
  const HoleCase& c = GetParam();
  GameObject* crater = Solid("Untagged");
  auto* hole = crater->AddComponent<HoleDmg>();
  hole->Damage = 30;
  GameObject* other = Solid(c.tag);
  health* hp = nullptr;
  // Added before the first frame, so the 100 points are filled by the time of the contact.
  if (c.withHealth) {
    hp = other->AddComponent<health>();
    hp->_totalhealth = 100;
  }
  app.frames(1);
  Collision col(other->GetComponent<Collider>(), ContactPoint{}, Vector3{});
  hole->OnCollisionEnter(col);
  if (hp) {
    // A creature loses the crater's 30 and keeps 70; other tags keep all 100 even though they
    // carry `health`.
    EXPECT_EQ(hp->_currenthealth, c.hurt ? 70 : 100);
  }
}

const HoleCase kHoles[] = {
    {"Player", true, true},  {"Enemy", true, true},         {"Player", false, false},
    {"Cars", true, false},   {"Buildings", true, false},    {"Untagged", true, false},
};
// "Player" appears twice in the table, so the suffix is needed to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(Tags, HoleDmgTest, ::testing::ValuesIn(kHoles), [](const auto& info) {
  return std::string(info.param.tag) + (info.param.withHealth ? "WithHealth" : "WithoutHealth");
});

TEST_F(HealthTest, MissingEffectRingDoesNotStopTheDestruction) {
  AllTargets(1);
  // Index 1 is the second tag in the fixture's list. Erasing it has to come before the first
  // frame, since later changes would not reach rings already built.
  pool->_pools.erase(pool->_pools.begin() + 1);  // no "CarExplosion" ring (built on the first frame)
  health* car = MakeThing("Cars", 2);
  Handle<GameObject> obj = car->gameObject();
  app.frames(1);
  car->TakeDamage(2, nullptr);
  app.frames(1);
  EXPECT_FALSE(obj);
  EXPECT_EQ(GameManager::CarsDestroyed, 1);
  EXPECT_TRUE(app.log().contains("no pool with tag 'CarExplosion'"));

  // And with no pool in the scene at all.
  DestroyImmediate(pool->gameObject());
  // The static instance is cleared along with the object, so the bike below takes the path without
  // a pool. The fixture's `pool` pointer must not be used from here on.
  ASSERT_EQ(Kel_ObjectPooler::instance, nullptr);
  health* bike = MakeThing("Bikes", 2);
  app.frames(1);
  bike->TakeDamage(2, nullptr);
  EXPECT_EQ(GameManager::BikesDestroyed, 1);
}

}  // namespace
}  // namespace gs
