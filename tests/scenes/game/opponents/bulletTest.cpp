/*
 * Fires real projectiles from a pool of their own and checks their flight, their lifetime and what
 * they do on contact. Handing one out switches it on and gives it a single push along its forward
 * direction; after that it flies until it touches something or its four seconds are up. The pool
 * holds one projectile, so a second request returns the same object, which the tests use to see
 * what carries over. The last test checks that a template without a body never gets into a pool.
 */
#include <gtest/gtest.h>

#include "opponents/OpponentFixture.h"
#include "opponents/bullet.h"
#include "engine/physics/SphereCollider.h"
#include "content/PoolTable.h"
#include "scenes/play/OpponentPrefabs.h"
#include "scenes/play/PlayPrefabs.h"

namespace gs::test {
namespace {

class BulletTest : public OpponentFixture {
 protected:
  // A ring of one real projectile (its own pool: the fixture's are built already).
  GameObject* Projectile(const char* prefab, const char* tag, Vector3 at = {0, 5, 0}) {
    PlayPrefabs::Register();
    PoolTable table;
    // A single row with a ring of one, so each later request for the tag hands out the same object
    // again.
    table.pools = {{tag, prefab, 1}};
    shots = GameObject::Create("Shots")->AddComponent<Kel_ObjectPooler>();
    PlayPrefabs::AddPools(*shots, table);
    Kel_ObjectPooler::instance = pool;  // bursts still come from the fixture's rings
    app.frames(1);
    // A quarter turn about y swings the forward direction from +z to +x, which is why the tests
    // look for the speed on x.
    return shots->SpawnFromPool(tag, at, Quaternion::Euler(0, 90, 0));
  }
  Kel_ObjectPooler* shots = nullptr;
};

TEST_F(BulletTest, OneStepOfForceSendsItStraightAlongItsForward) {
  GameObject* rocket = Projectile("Projectile/Rocket", "TankRockets");
  ASSERT_TRUE(rocket);
  app.frames(2);
  auto* rb = rocket->GetComponent<Rigidbody>();
  // Speed gained is force over mass times the step of 0.02 s. A force of 100 on a mass of 2, for
  // example, would give 50 * 0.02 = 1.
  const float speed = bullet::kLaunchForce / OpponentPrefabs::kRocketMass * 0.02f;
  EXPECT_NEAR(rb->velocity().x, speed, 1e-3) << "a force for one physics step";
  EXPECT_NEAR(rb->velocity().z, 0, 1e-4);
  app.seconds(1);
  EXPECT_NEAR(rb->velocity().x, speed, 1e-3) << "no further push";
}

TEST_F(BulletTest, GoesAfterFourSecondsAndAReissueDoesNotRestartItsLife) {
  GameObject* b = Projectile("Projectile/ChopperBullet", "ChopperBullets");
  // The object's own tag is spelled differently from the pool's tag, and each has to be used
  // exactly as it stands.
  EXPECT_EQ(b->tag(), "ChooperBullets");
  app.seconds(2);
  // The same bullet is issued again, this time facing +z. The new push shows on z, while the speed
  // on x tells whether the old motion was kept.
  shots->SpawnFromPool("ChopperBullets", {0, 5, 0}, Quaternion::identity());
  app.frames(2);
  auto* rb = b->GetComponent<Rigidbody>();
  const float push = bullet::kLaunchForce / OpponentPrefabs::kBulletMass * 0.02f;
  EXPECT_NEAR(rb->velocity().x, push, 1e-2) << "keeps its speed";
  EXPECT_NEAR(rb->velocity().z, push, 1e-2) << "and is pushed again";
  // Nearly 4 s since the first issue but only about 2 s since the second. A life that began again
  // would carry the bullet well past the next check.
  app.seconds(1.9);
  EXPECT_TRUE(b->activeSelf());
  app.seconds(0.1);
  EXPECT_FALSE(b->activeSelf()) << "4 s from its first switch-on";
  // Brought to rest when it is switched off, so its next flight does not start with leftover
  // speed.
  EXPECT_EQ(rb->velocity(), Vector3{});
}

TEST_F(BulletTest, BurstsOnTheFirstThingItTouchesAndHurtsOnlyCreatures) {
  GameObject* rocket = Projectile("Projectile/Rocket", "TankRockets", {0, 2, 0});
  // Stands in the line of flight along x, while the creature added later stands on z, out of the
  // first shot's way.
  health* building = MakeThing("Buildings", 50, {6, 0, 0});
  app.seconds(0.5);
  EXPECT_FALSE(rocket->activeSelf()) << "burst on the building";
  EXPECT_EQ(Spawned("SmallExplosion"), 1);
  EXPECT_EQ(building->_currenthealth, 50) << "city objects are left to the creatures";

  xpAnimal* creature = MakeFighter("Player");
  creature->transform().SetPosition({0, 0, 8});
  auto* hp = creature->gameObject()->AddComponent<health>();
  hp->_totalhealth = 100;
  // The creature's body owns a contact volume ahead of it: a strike there is a strike on it.
  auto* body = creature->gameObject()->AddComponent<Rigidbody>();
  body->setIsKinematic(true);
  GameObject* contact = GameObject::Create("Contact", &creature->transform());
  // The volume has no health of its own, so the damage has to find its way to the creature that
  // owns the body.
  contact->AddComponent<BoxCollider>(Vector3{2, 2, 2})->setIsTrigger(true);
  app.frames(2);
  shots->SpawnFromPool("TankRockets", {0, 1, 0}, Quaternion::identity());
  app.seconds(0.5);
  EXPECT_EQ(hp->_currenthealth, 100 - OpponentPrefabs::kRocketDamage);
  // One burst from each of the two shots.
  EXPECT_EQ(Spawned("SmallExplosion"), 2);
}

// Fault mended: a projectile template without a body would be pushed by nothing.
TEST_F(BulletTest, AProjectileTemplateWithoutABodyIsRefused) {
  Prefabs::Register("Projectile/Bodiless", [] {
    GameObject* g = GameObject::Create("Bodiless");
    g->AddComponent<SphereCollider>()->setIsTrigger(true);
    g->AddComponent<bullet>();
    return g;
  });
  auto* p = GameObject::Create("Pool2")->AddComponent<Kel_ObjectPooler>();
  PoolTable table;
  table.pools = {{"TankRockets", "Projectile/Bodiless", 3}};
  PlayPrefabs::AddPools(*p, table);
  // The row asked for three, yet no pool is made at all: the template is refused before it is
  // entered.
  EXPECT_TRUE(p->_pools.empty());
  EXPECT_TRUE(app.log().contains("projectile without a body"));
}

}  // namespace
}  // namespace gs::test
