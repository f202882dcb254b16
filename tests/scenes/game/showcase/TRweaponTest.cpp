/*
 * Fires the robot's guns in the arena and checks what reaches the target and what is seen: life
 * lost, muzzle effects, beams and sparks. Tests either call shot() and fire() on the weapon
 * directly or hold the pointer down so the robot's animation does the shooting. Most of the rules
 * are about time, so each test advances the app by fractions of a second chosen to fall just
 * before or after the moment in question.
 */
#include "showcase/TRweapon.h"

#include "engine/physics/BoxCollider.h"
#include "scenes/game/showcase/ArenaFixture.h"

namespace gs {
namespace {

using Arena = test::ArenaTest;

// Active clones named `name` and the largest z scale among them.
std::pair<int, float> Clones(const char* name) {
  // Looks at root objects only and skips inactive ones, so an expired clone drops out of the
  // count. With no match the result is {0, 0}.
  int n = 0;
  float z = 0;
  for (GameObject* g : World::current().roots())
    if (g->name() == name && g->activeSelf()) {
      ++n;
      z = std::max(z, g->transform().localScale().z);
    }
  return {n, z};
}

TEST_F(Arena, ASingleShotHitsTheTargetAheadWithABeamAsLongAsTheGap) {
  Arm(2);
  TRweapon* gun = robot->weaponB->GetComponent<TRweapon>();
  enemy* e = Target(1);
  gun->shot();
  app.seconds(0.05);
  EXPECT_EQ(e->life, 25) << "the beam leaves 0.09 s after the trigger";
  // 0.05 + 0.06 = 0.11 s since the trigger, just past the 0.09 s delay.
  app.seconds(0.06);
  EXPECT_EQ(e->life, 15);
  EXPECT_TRUE(gun->effects->activeSelf());
  const float gap = gun->hit.distance;
  EXPECT_GT(gap, 15.0f);
  auto [beams, z] = Clones("AltLaser");
  EXPECT_EQ(beams, 1);
  // The beam is stretched by its z scale, 0.39 per unit of distance: a gap of 20 would give 7.8.
  EXPECT_NEAR(z, gap * 0.39f, 1e-3f);
  EXPECT_EQ(Clones("Sparks").first, 1);
  app.seconds(0.2);
  EXPECT_EQ(Clones("AltLaser").first, 0) << "beams last 0.05 s";
  EXPECT_FALSE(gun->effects->activeSelf());
}

TEST_F(Arena, RapidFireWearsTheTargetDownByTimeForHalfASecond) {
  Arm(2);
  TRweapon* gun = robot->weaponB->GetComponent<TRweapon>();
  enemy* e = Target(1);
  // Enough life to outlast the burst, so 1000 - life reads as the points taken: 0.5 / 0.12 + 1 is
  // about 5.2, and 5 or 6 pass.
  e->life = 1000;
  gun->fire();
  EXPECT_TRUE(gun->rapidfire);
  app.seconds(0.6);
  EXPECT_FALSE(gun->rapidfire);
  EXPECT_FALSE(gun->effects->activeSelf());
  // One point per 0.12 s on target over the half second, whatever the frame rate.
  EXPECT_NEAR(1000 - e->life, 0.5f / TRweapon::kRapidHitSeconds + 1, 1);
  EXPECT_GT(Clones("Sparks").first, 0);
}

TEST_F(Arena, HoldingFireWithThePistolShootsAtEachGunFrameUntilTheTargetAheadFalls) {
  Arm(1);
  enemy* e = Target(1);
  inject.PointerDown({640, 360});
  app.seconds(0.3);
  EXPECT_TRUE(robot->anim->GetBool("gun"));
  EXPECT_EQ(e->life, 15) << "the first shot";
  app.seconds(0.4);
  EXPECT_EQ(e->life, 5) << "one shot per 0.4 s gun cycle";
  app.seconds(0.5);
  // The third shot takes the remaining 5 points below zero.
  EXPECT_FALSE(e->alive);
  inject.PointerUp({640, 360});
  app.frames(2);
  EXPECT_FALSE(robot->anim->GetBool("gun"));
}

TEST_F(Arena, SomethingTaggedEnemyThatIsNoTargetJustShowsSparks) {
  Arm(1);
  GameObject* decoy = GameObject::Create("Decoy");
  decoy->setTag("enemy");
  // Three units ahead, with a box three units wide and high, so it takes the shots and Target 1
  // keeps its 25 points.
  decoy->transform().SetPosition(robot->transform().position() + Vector3{0.5f, 1.5f, 3});
  decoy->AddComponent<BoxCollider>(Vector3{3, 3, 0.5f});
  TRweapon* gun = robot->weaponA->GetComponent<TRweapon>();
  gun->shot();
  gun->fire();
  app.seconds(0.6);
  EXPECT_EQ(gun->hit.collider->gameObject(), decoy);
  EXPECT_EQ(Target(1)->life, 25);
  EXPECT_GT(Clones("Sparks").first + Clones("AltLaser").first, 0);
}

}  // namespace
}  // namespace gs
