/*
 * Drives the tank's attack trigger through simulated time and checks when blows land, whom they
 * hurt and what a destroyed tank leaves behind. The fixture builds tanks and a player, Run and a
 * few frames let them start, and contacts are then sent straight to the trigger instead of waiting
 * for physics. A destroyer winds up for a second before hitting the player but hits city objects
 * at once; both blows take 50 points and are followed by a 2 s hold, during which _isAttacking
 * stays true and further contacts are ignored. An ordinary tank does no damage.
 */
#include <gtest/gtest.h>

#include "opponents/CheckTrigger.h"
#include "opponents/OpponentFixture.h"
#include "opponents/TankController.h"
#include "opponents/npcController.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"

namespace gs::test {
namespace {

// A roaming tank as the city builder makes one: body, box, hit points, walker, animator,
// and the attack volume with its death sound.
class CheckTriggerTest : public OpponentFixture {
 protected:
  // Returns the trigger, which sits on a child volume and not on the tank, so tests reach the tank
  // through _mainParent. The destroyer flag decides whether contacts cause damage.
  CheckTrigger* Tank(bool destroyer, Vector3 at = {80, 0, 80}) {
    health* hp = MakeThing("Tank", 40, at);
    GameObject* tank = hp->gameObject();
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->setMass(5000);
    rb->setFreezeRotation(true);
    rb->setUseGravity(false);
    tank->AddComponent<npcController>();
    auto* anim = tank->AddComponent<Animator>();
    anim->LoadController("tank");
    GameObject* volume = GameObject::Create("AttackTrigger", &tank->transform());
    volume->AddComponent<BoxCollider>()->setIsTrigger(true);
    volume->AddComponent<AudioSource>()->clip = AudioLibrary::Get(Sound::Explosion);
    auto* t = volume->AddComponent<CheckTrigger>();
    t->_mainParent = &tank->transform();
    t->_ac = anim;
    t->_isPlayerDestructor = destroyer;
    return t;
  }
  // The player's creature: tagged "Player", statistics and hit points.
  health* Player(Vector3 at = {0, 0, 0}) {
    // The total of 200 is set before the component has had a frame, and the tests read
    // _currenthealth as 200 afterwards. A player made after Run therefore needs a few frames
    // before it is touched.
    xpAnimal* xp = MakeFighter("Player");
    xp->transform().SetPosition(at);
    auto* hp = xp->gameObject()->AddComponent<health>();
    hp->_totalhealth = 200;
    xp->gameObject()->AddComponent<BoxCollider>();
    return hp;
  }
  // The health component must share its object with a BoxCollider, because that collider is what
  // the trigger receives.
  void Touch(CheckTrigger* t, health* hp) { t->gameObject()->SendTriggerEnter(*hp->GetComponent<BoxCollider>()); }
};

TEST_F(CheckTriggerTest, ADestroyerStrikesThePlayerOnceAfterAWindUpAndCoolsDown) {
  CheckTrigger* t = Tank(true);
  health* player = Player({80, 0, 90});
  Run();
  app.frames(2);
  Touch(t, player);
  EXPECT_TRUE(t->_isAttacking);
  // Contact is at 0 s: nothing has landed at 0.9 s, and by 1.1 s the blow has taken 200 down to
  // 150.
  app.seconds(0.9);
  EXPECT_EQ(player->_currenthealth, 200) << "one second of wind-up";
  app.seconds(0.2);
  EXPECT_EQ(player->_currenthealth, 150) << "a 50-point blow";
  EXPECT_NEAR(Vector3::Angle(t->_mainParent->forward(), {0, 0, 1}), 0, 1) << "turned to the player";
  // Entering again during the 2 s after the blow does nothing; afterwards it strikes again.
  Touch(t, player);
  // Now 2.9 s after the first contact. Had the second contact counted, its blow would have landed
  // by now and left 100.
  app.seconds(1.8);
  EXPECT_EQ(player->_currenthealth, 150);
  EXPECT_TRUE(t->_isAttacking);
  // At 3.2 s the one second of wind-up and the 2 s of hold are both over.
  app.seconds(0.3);
  EXPECT_FALSE(t->_isAttacking) << "3 s from contact to the next blow";
  Touch(t, player);
  app.seconds(1.1);
  EXPECT_EQ(player->_currenthealth, 100);
}

TEST_F(CheckTriggerTest, ADestroyerStrikesCityObjectsAtOnceOneBlowAtATime) {
  CheckTrigger* t = Tank(true);
  health* building = MakeThing("Buildings", 120, {80, 0, 70});
  health* car = MakeThing("Cars", 60, {85, 0, 80});
  Collider* bare = Touching("Boat");  // no hit points: the blow still cools down
  Run();
  app.frames(2);
  t->gameObject()->SendTriggerEnter(*building->GetComponent<BoxCollider>());
  t->gameObject()->SendTriggerEnter(*car->GetComponent<BoxCollider>());
  // Read without letting time pass, so the blow from 120 to 70 has no wind-up.
  EXPECT_EQ(building->_currenthealth, 70);
  EXPECT_EQ(car->_currenthealth, 60) << "the second contact came while the first blow cools down";
  app.seconds(2.05);
  t->gameObject()->SendTriggerEnter(*bare);
  // The contact without hit points starts the hold as well, so the flag is up although nothing was
  // hurt.
  EXPECT_TRUE(t->_isAttacking);
  app.seconds(2.05);
  EXPECT_FALSE(t->_isAttacking);
  t->gameObject()->SendTriggerEnter(*car->GetComponent<BoxCollider>());
  // The car missed the first blow and takes this one in full, 60 down to 10.
  EXPECT_EQ(car->_currenthealth, 10);
}

TEST_F(CheckTriggerTest, AnOrdinaryTankOnlyTurnsAndPlaysItsAttack) {
  CheckTrigger* t = Tank(false);
  health* player = Player({70, 0, 80});
  health* building = MakeThing("Buildings", 120, {80, 0, 70});
  Run();
  app.frames(2);
  Touch(t, player);
  // The player stands 10 units toward negative x. No frame runs between contact and check, so the
  // turn has to be immediate.
  EXPECT_NEAR(Vector3::Angle(t->_mainParent->forward(), {-1, 0, 0}), 0, 1) << "faces the player";
  EXPECT_TRUE(t->_ac->GetBool("Attack"));
  Touch(t, player);
  t->gameObject()->SendTriggerEnter(*building->GetComponent<BoxCollider>());
  // Longer than a destroyer's full 3 s cycle, so a late blow would show up here.
  app.seconds(3.5);
  EXPECT_EQ(player->_currenthealth, 200);
  EXPECT_EQ(building->_currenthealth, 120);
  EXPECT_FALSE(t->_isAttacking);
}

// Faults mended: a blow after the wind-up checks that its target is still there.
TEST_F(CheckTriggerTest, AWindUpEndsHarmlesslyWhenTheTankOrItsTargetIsGone) {
  CheckTrigger* t = Tank(true);
  health* player = Player({80, 0, 90});
  Run();
  app.frames(2);
  Touch(t, player);
  app.seconds(0.5);
  t->Death();
  // 1.1 s after contact, just past the moment when the blow would have landed.
  app.seconds(0.6);
  EXPECT_EQ(player->_currenthealth, 200) << "destroyed during the wind-up";
  EXPECT_TRUE(t->_isAttacking) << "still held for the rest of the 2 s";

  // Each further case uses a new tank far from the others, with its own target.
  CheckTrigger* other = Tank(true, {-80, 0, -80});
  health* victim = Player({-80, 0, -70});
  app.frames(2);
  Touch(other, victim);
  Destroy(victim->gameObject());
  app.seconds(1.2);
  // 3.3 s in total: the flag can drop only if the sequence got past the missing target and
  // finished its hold.
  app.seconds(2.1);
  EXPECT_FALSE(other->_isAttacking);

  CheckTrigger* third = Tank(true, {40, 0, -80});
  health* stripped = Player({40, 0, -70});
  app.frames(2);
  Touch(third, stripped);
  Destroy(stripped);  // its hit points component only
  app.seconds(1.2);
  // The target object still exists without its health. The flag being up at 1.2 s shows that the
  // hold goes on all the same.
  EXPECT_TRUE(third->_isAttacking);
}

TEST_F(CheckTriggerTest, DeathLeavesAWreckOnceAndTheSecondCallReturns) {
  CheckTrigger* t = Tank(false);
  GameObject* tank = t->_mainParent->gameObject();
  GameObject* icon = GameObject::Create("RadarIcon", &tank->transform());
  t->_radarIcon = icon;
  Run();
  app.frames(2);
  // Clears earlier sounds so that the counts below start at zero.
  audio()->clear();
  // 40 is the tank's whole health, so a single hit destroys it.
  tank->GetComponent<health>()->TakeDamage(40, nullptr);
  EXPECT_TRUE(t->_isdead);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::Start, "explosion"), 1) << "its death sound";
  EXPECT_TRUE(tank->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(tank->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(t->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(tank->GetComponent<health>()->enabled());
  // The walker is checked only after these frames, unlike the switched-off parts above, which must
  // show at once.
  app.frames(2);
  EXPECT_EQ(tank->GetComponent<npcController>(), nullptr) << "the wandering stops";
  EXPECT_TRUE(t->_ac->GetBool("Die"));
  // Hit again while a wreck (its health still takes creature hits): nothing plays twice.
  tank->GetComponent<health>()->TakeDamage(40, nullptr);
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::Start, "explosion"), 1);
  app.seconds(5);
  EXPECT_TRUE(tank->activeSelf()) << "the wreck stays";
}

TEST_F(CheckTriggerTest, AWreckedGunStopsFiring) {
  health* hp = MakeThing("Tank", 30, {0, 0, 40});
  GameObject* turret = GameObject::Create("Turret", &hp->transform());
  auto* gun = turret->AddComponent<TankController>();
  gun->SpawnPoint = GameObject::Create("Muzzle", &turret->transform());
  // _ac stays unset here, so this wreck has no animator to play its death on.
  auto* t = GameObject::Create("AttackTrigger", &hp->transform())->AddComponent<CheckTrigger>();
  t->_mainParent = &hp->transform();
  Run();
  app.seconds(4.5);
  // Two rockets in 4.5 s is the pace of a live gun, so the 8.5 s after the wreck would have shown
  // more if it still fired.
  const size_t before = Spawns("TankRockets").size();
  EXPECT_EQ(before, 2u);
  // Takes all 30 hit points through the meteor call, a different way in than the TakeDamage used
  // above.
  hp->TakeDamageWithMeteor(30);
  app.seconds(8.5);
  EXPECT_EQ(Spawns("TankRockets").size(), before);
}

}  // namespace
}  // namespace gs::test
