/*
 * Brings hit volumes into contact with vehicles, buildings, civilians and rival creatures, and
 * checks the damage, the points, the defeats and the effects. Ownership runs through all of it: a
 * volume with an owner deals damage from that creature's statistics and credits it, while one
 * without an owner deals a fixed amount and credits no one. Most tests call the trigger handler
 * directly through Touch; the last one lets the physics report the contact. The static busy flag
 * changes the damage rule, so teardown clears it.
 */
#include <gtest/gtest.h>

#include "creature/PlayerController.h"
#include "creature/hitBox.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "play/WreckFixture.h"

namespace gs {
namespace {

using test::FxProbe;

class HitBoxTest : public test::WreckFixture {
 protected:
  void SetUp() override {
    WreckFixture::SetUp();
    Activate();
  }
  // A creature with its hit volume on a child, as the creature builder makes them.
  struct Creature {
    xpAnimal* xp;
    hitBox* volume;
  };
  // The volume's own tag decides whether it belongs to the creature above it: "Player" gives it an
  // owner, even under a creature tagged "Enemy". The volume is set up switched off and turned on
  // last, so its audio source and sound are there from the start.
  Creature MakeCreature(const char* tag, int level, int damage, bool withAudio = true,
                        const char* volumeTag = "Player") {
    xpAnimal* xp = MakeFighter(tag, level, damage);
    GameObject* hit = GameObject::Create("HitBox", &xp->transform(), false);
    hit->setTag(volumeTag);
    hit->transform().SetLocalPosition({0, 1, 2});
    if (withAudio) hit->AddComponent<AudioSource>();
    auto* volume = hit->AddComponent<hitBox>();
    volume->_crunch = AudioLibrary::Get(Sound::Crunch);
    hit->SetActive(true);
    return {xp, volume};
  }
  // Delivers a contact without physics or frames. The target must carry a collider, because the
  // pointer is dereferenced unchecked.
  static void Touch(hitBox* volume, health* target) { volume->OnTriggerEnter(*target->GetComponent<Collider>()); }
  static void Touch(hitBox* volume, xpAnimal* target) { volume->OnTriggerEnter(*target->GetComponent<Collider>()); }
  health* GiveHealth(xpAnimal* xp, int points = 100) {
    // Touch needs a collider on the target, so one is added along with the health.
    xp->gameObject()->AddComponent<BoxCollider>();
    auto* hp = xp->gameObject()->AddComponent<health>();
    hp->_totalhealth = points;
    hp->_currenthealth = points;
    return hp;
  }
  void TearDown() override {
    // The flag is static and would otherwise stay set for the next test, changing its damage.
    PlayerController::FireBeam = false;
    WreckFixture::TearDown();
  }
};

struct DamageCase {
  const char* label;
  int level, damage;
  bool busy;
  int fireDamage;
  // Health the target loses: damage + level - 1 normally, or fireDamage while busy.
  int dealt;
};
// Lets the test framework print the case's label instead of the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }
class HitBoxDamage : public HitBoxTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(HitBoxDamage, OwnerDamageAndLevelOrTheFireDamageWhileBusy) {
  const DamageCase& c = GetParam();
  Creature creature = MakeCreature("Player", c.level, c.damage);
  creature.volume->_fireDamage = c.fireDamage;
  health* car = MakeThing("Cars", 1000);
  app.frames(1);
  PlayerController::FireBeam = c.busy;
  Touch(creature.volume, car);
  EXPECT_EQ(car->_currenthealth, 1000 - c.dealt);
  // The owner's figure is stored even when the fire damage is dealt. In BeamHoldsTheFlag the
  // volume keeps 3 + 4 - 1 = 6 while the car loses 10.
  EXPECT_EQ(creature.volume->_damage, c.damage + c.level - 1) << "the last contact's damage, busy or not";
  EXPECT_FALSE(app.log().contains("Damage = "));
}

// Without the flag the rows work out as 1 + 1 - 1 = 1 and 3 + 4 - 1 = 6. In the last row the same
// sum would give 11, so losing 25 shows that the level plays no part while busy.
const DamageCase kDamage[] = {
    {"FreshCreature", 1, 1, false, 10, 1},
    {"LevelFourAfterADamagePickup", 4, 3, false, 10, 6},
    {"BeamHoldsTheFlag", 4, 3, true, 10, 10},
    {"BusyFireDamageIgnoresLevel", 9, 3, true, 25, 25},
};
// The labels become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, HitBoxDamage, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HitBoxTest, VolumeWithoutOwnerDealsFiftyAndSaysSoAtEveryContact) {
  // A projectile's volume: not tagged "Player", so even under a creature it has no owner.
  Creature projectile = MakeCreature("Player", 5, 4, true, "Untagged");
  health* car = MakeThing("Cars", 1000);
  app.frames(1);
  EXPECT_EQ(projectile.volume->owner(), nullptr);
  Touch(projectile.volume, car);
  Touch(projectile.volume, car);
  // Two contacts at 50 each. The creature above the volume would have dealt 4 + 5 - 1 = 8, so its
  // statistics are clearly not used.
  EXPECT_EQ(car->_currenthealth, 900);
  EXPECT_EQ(app.log().count("Damage = 50"), 2);
  EXPECT_EQ(projectile.xp->points, 0);
  // Less than 50, so the next contact is a kill, the case in which an owner would earn points.
  car->_currenthealth = 30;
  Touch(projectile.volume, car);
  EXPECT_EQ(projectile.xp->points, 0) << "no one is credited";
}

// One contact deals 4 + 2 - 1 = 5, exactly the bike's health, so reaching zero counts as a kill.
TEST_F(HitBoxTest, OwnedVolumeCreditsItsCreatureWithTheKill) {
  Creature creature = MakeCreature("Player", 2, 4);
  health* bike = MakeThing("Bikes", 5);
  app.frames(1);
  Touch(creature.volume, bike);
  EXPECT_EQ(creature.xp->points, 5);
}

TEST_F(HitBoxTest, VolumeTouchingSomethingBeforeItsFirstFrameAlreadyKnowsItsOwner) {
  health* car = MakeThing("Cars", 100);
  app.frames(1);
  Creature creature = MakeCreature("Player", 3, 2);  // switched on, not yet started
  // No frame runs between creation and contact. Losing 2 + 3 - 1 = 4 shows that the owner is
  // already known; without one the car would lose 50.
  Touch(creature.volume, car);
  EXPECT_EQ(car->_currenthealth, 96);
  EXPECT_FALSE(app.log().contains("Damage = "));
}

// Each contact deals 1 + 3 - 1 = 3, so all three rivals drop to 97. Defeat is a separate step that
// compares levels, and an equal level is not enough. The weaker rival comes last, so the points
// can first be seen to stay at 0.
TEST_F(HitBoxTest, RivalIsDefeatedOnlyByAHigherLevelButItsHealthIsHitEitherWay) {
  Creature player = MakeCreature("Player", 3, 1);
  xpAnimal* lower = MakeFighter("Enemy", 2);
  xpAnimal* equal = MakeFighter("Enemy", 3);
  xpAnimal* higher = MakeFighter("Enemy", 4);
  health* lowerHp = GiveHealth(lower);
  health* equalHp = GiveHealth(equal);
  health* higherHp = GiveHealth(higher);
  app.frames(1);
  Touch(player.volume, equal);
  Touch(player.volume, higher);
  EXPECT_FALSE(equal->_isdead);
  EXPECT_FALSE(higher->_isdead);
  EXPECT_EQ(equalHp->_currenthealth, 97) << "the health step still runs";
  EXPECT_EQ(higherHp->_currenthealth, 97);
  EXPECT_EQ(player.xp->points, 0);

  Touch(player.volume, lower);
  EXPECT_TRUE(lower->_isdead);
  EXPECT_EQ(lowerHp->_currenthealth, 97);
  EXPECT_EQ(player.xp->points, 20) << "10 per level of the defeated rival";
}

// A creature's pooled shot (drone bolt, thrown boulder): not tagged "Player", yet armed by
// its shooter, it hits by the shooter's damage rules and pays the shooter.
TEST_F(HitBoxTest, AShotArmedByItsShooterHitsByTheShootersDamageAndPaysIt) {
  Creature creature = MakeCreature("Player", 3, 4);
  // Its tag keeps the volume from claiming the creature it hangs under, so any owner it has must
  // come from ArmShot.
  Creature shot = MakeCreature("Player", 1, 1, false, "Untagged");  // stands in for the pooled shot
  health* boat = MakeThing("Boat", 10);
  health* car = MakeThing("Cars", 1000, {0, 0, 5});
  app.frames(1);
  // ArmShot hands back the object it was given, with the shooter now set as the volume's owner.
  ASSERT_EQ(hitBox::ArmShot(shot.volume->gameObject(), creature.xp), shot.volume->gameObject());
  EXPECT_EQ(shot.volume->owner(), creature.xp);
  PlayerController::FireBeam = true;  // the creature busy with an ability: a shot is no beam
  Touch(shot.volume, car);
  EXPECT_EQ(car->_currenthealth, 1000 - (4 + 3 - 1)) << "the owner's damage + level - 1";
  // Each contact deals 6, so the boat's 10 points of health last through the first one and run out
  // at the second.
  Touch(shot.volume, boat);
  Touch(shot.volume, boat);
  EXPECT_EQ(creature.xp->points, 10) << "the boat's points go to the shooter";
  EXPECT_FALSE(app.log().contains("Damage = "));

  // The shot passes through its own side.
  health* self = GiveHealth(creature.xp, 100);
  // The target is the shooter itself, so the contact must cost it nothing.
  Touch(shot.volume, creature.xp);
  EXPECT_EQ(self->_currenthealth, 100);
}

TEST_F(HitBoxTest, APlayersHitThatDoesNothingToAStrongerRivalSaysSo) {
  Creature player = MakeCreature("Player", 2, 1);
  // The cue depends on this flag: it tells the player about a hit that could not defeat the rival.
  player.xp->IsPlayer = true;
  xpAnimal* equal = MakeFighter("Enemy", 2);
  xpAnimal* lower = MakeFighter("Enemy", 1);
  GiveHealth(equal);
  GiveHealth(lower);
  app.frames(1);
  Touch(player.volume, equal);
  EXPECT_TRUE(equal->showingTooStrong()) << "immune by the rules, and the player is told";
  Touch(player.volume, lower);
  EXPECT_FALSE(lower->showingTooStrong());
  EXPECT_TRUE(lower->_isdead);
  app.seconds(xpAnimal::kTooStrongSeconds + 0.2);
  EXPECT_FALSE(equal->showingTooStrong()) << "a short cue";

  // While a run is on, the badge of a rival at least the player's level is red; a weaker
  // one's is white.
  xpAnimal* weaker = MakeFighter("Enemy", 1);
  for (xpAnimal* x : {equal, weaker}) x->_levelText = GameObject::Create("Level")->AddComponent<Text>();
  // The badge colour is judged against this static level. At 2, the rival of level 2 counts as
  // stronger and the one of level 1 does not.
  xpAnimal::CurrentLevel = 2;
  gm->GameStart = true;
  app.frames(2);
  EXPECT_EQ(equal->_levelText->color, xpAnimal::kStrongerBadge);
  EXPECT_EQ(weaker->_levelText->color, Color::white());
  gm->GameStart = false;

  // A rival's own volume against another rival says nothing: only the player is told.
  Creature rival = MakeCreature("Enemy", 1, 1);
  xpAnimal* other = MakeFighter("Enemy", 3);
  GiveHealth(other);
  app.frames(1);
  Touch(rival.volume, other);
  EXPECT_FALSE(other->showingTooStrong());
}

// The rival's volume carries the tag "Player" by default, so it has an owner and level 3 beats
// level 1. The rival earns 10 for the one level it defeated.
TEST_F(HitBoxTest, RivalsVolumeTaggedPlayerDefeatsTheLowerPlayersCreature) {
  Creature rival = MakeCreature("Enemy", 3, 2);
  xpAnimal* player = MakeFighter("Player", 1);
  GiveHealth(player);
  app.frames(1);
  // Set after the frame and right before the contact, so the contact is what turns it off again.
  gm->GameStart = true;
  Touch(rival.volume, player);
  EXPECT_FALSE(gm->GameStart) << "the player's creature was killed: the second-chance offer";
  EXPECT_EQ(rival.xp->points, 10);

  // A volume not tagged "Player" has no owner and defeats no one.
  Creature unowned = MakeCreature("Enemy", 5, 2, true, "Enemy");
  xpAnimal* victim = MakeFighter("Enemy", 1);
  GiveHealth(victim);
  app.frames(1);
  Touch(unowned.volume, victim);
  EXPECT_FALSE(victim->_isdead);
}

TEST_F(HitBoxTest, DebrisFliesFromBuildingsUnlessTheVolumeIsSilent) {
  Creature loud = MakeCreature("Player", 1, 1);
  Creature quiet = MakeCreature("Player", 1, 1);
  quiet.volume->FireSound = false;
  health* building = MakeThing("Buildings", 100, {0, 0, 10});
  health* car = MakeThing("Cars", 100);
  app.frames(1);
  Touch(loud.volume, car);
  EXPECT_EQ(Spawned("StonesEffect"), 0) << "only buildings throw stones";
  Touch(loud.volume, building);
  ASSERT_EQ(Spawned("StonesEffect"), 1);
  EXPECT_EQ(LastSpawn("StonesEffect")->at, loud.volume->transform().position()) << "where the volume is";
  Touch(quiet.volume, building);
  EXPECT_EQ(Spawned("StonesEffect"), 1);
  // One point from each volume: 100 - 1 - 1 = 98. Silence suppresses the stones and not the
  // damage.
  EXPECT_EQ(building->_currenthealth, 98) << "a silent volume still deals its damage";
}

TEST_F(HitBoxTest, EatenCivilianSplashesByTheFactionOfTheCurrentCreatureAndCrunches) {
  for (bool zorbo : {false, true}) {
    SCOPED_TRACE(zorbo ? "Zorbo/Plunk" : "Vantor");
    // The recorded effects are shared by both passes, so the first pass's splash would otherwise
    // be counted in the second.
    FxProbe::spawns().clear();
    Creature creature = MakeCreature("Player", 1, 1);
    auto* pc = creature.xp->gameObject()->AddComponent<PlayerController>();
    pc->isZorboPlunk = zorbo;
    // The splash follows the faction of the level's current creature, so this pass's creature has
    // to be the current one before the contact.
    gm->CurrentPlayer = creature.xp->gameObject();
    health* civilian = MakeThing("Pickups", 1);
    app.frames(1);
    // Cleared right before the contact, so sounds made during setup are not counted.
    audio()->clear();
    Touch(creature.volume, civilian);
    EXPECT_EQ(Spawned(zorbo ? "VFX-Elec" : "ColorSplash"), 1);
    EXPECT_EQ(Spawned(zorbo ? "ColorSplash" : "VFX-Elec"), 0);
    EXPECT_EQ(audio()->count(NullAudioBackend::Call::OneShot, creature.volume->_crunch->name), 1);
    EXPECT_FALSE(civilian->gameObject()->activeSelf()) << "eaten";
  }
}

// The splash and the crunch both depend on the volume's audio source. Eating does not: the
// civilian still goes and pays its 3 points.
TEST_F(HitBoxTest, VolumeWithoutAudioSourceSkipsTheCivilianEffectButStillEats) {
  Creature creature = MakeCreature("Player", 1, 1, /*withAudio=*/false);
  gm->CurrentPlayer = creature.xp->gameObject();
  health* civilian = MakeThing("Pickups", 1);
  app.frames(1);
  audio()->clear();
  Touch(creature.volume, civilian);
  EXPECT_TRUE(FxProbe::spawns().empty());
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::OneShot), 0);
  EXPECT_FALSE(civilian->gameObject()->activeSelf());
  EXPECT_EQ(creature.xp->points, 3);
}

// Builds the creature by hand with a real body and a trigger volume, so the contact comes from the
// physics step instead of Touch.
TEST_F(HitBoxTest, SwitchedOnVolumeDamagesTheBuildingItOverlapsThroughThePhysics) {
  GameObject* body = GameObject::Create("Creature", nullptr, false);
  body->setTag("Player");
  body->transform().SetPosition({0, 0, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->setMass(1000);
  rb->setUseGravity(false);
  auto* xp = body->AddComponent<xpAnimal>();
  xp->_damage = 5;
  xp->_canvas = GameObject::Create("label", &body->transform());
  xp->_crown = GameObject::Create("crown", &body->transform());
  xp->_nameText = MakeText("name");
  GameObject* hit = GameObject::Create("HitBox", &body->transform(), false);
  hit->setTag("Player");
  hit->AddComponent<BoxCollider>(Vector3{2, 2, 2})->setIsTrigger(true);
  hit->transform().SetLocalPosition({0, 1, 2});
  hit->AddComponent<hitBox>();
  body->SetActive(true);
  health* building = MakeThing("Buildings", 100, {0, 0, 3});
  app.frames(2);
  // The volume is still switched off although it already overlaps the building, so nothing may be
  // lost yet.
  EXPECT_EQ(building->_currenthealth, 100);
  hit->SetActive(true);  // as the creature's bite switches it on
  app.frames(2);
  // Damage is 5 + 1 - 1 = 5. Two frames have passed with the volume inside the building, and a
  // second hit would have left 90, so staying inside does not count again.
  EXPECT_EQ(building->_currenthealth, 95);
  EXPECT_EQ(Spawned("StonesEffect"), 1);
}

}  // namespace
}  // namespace gs
