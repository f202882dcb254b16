/*
 * Builds single military units from hand-made placements and checks what depends on their shape
 * and wiring: muzzles that stay outside the unit's own collider, a tank that turns into a smoking
 * wreck, and a destroyer's pointer and radar icon. The muzzle test sets turret and gun rotations
 * directly and measures in the unit's own space, with no frames run. The wreck test needs the
 * animation system and real frames, because the change comes from an event of the death animation.
 */
#include <gtest/gtest.h>

#include "opponents/CheckTrigger.h"
#include "opponents/HeliController.h"
#include "opponents/HeliGun.h"
#include "opponents/TankController.h"
#include "opponents/UnitLook.h"
#include "opponents/bullet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "support/TestApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "play/health.h"
#include "city/CityLayout.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/MilitaryBuilder.h"

namespace gs {
namespace {

class MilitaryBuilderTest : public ::testing::Test {
 protected:
  // Fills in only what these tests need; the remaining fields, such as the position, keep the
  // defaults of Placement.
  Placement Unit(const char* tag, const char* kind, Vector3 size, int points) {
    Placement p;
    p.tag = tag;
    p.kind = kind;
    p.size = size;
    p.hitPoints = points;
    p.color = Color::Hex(0x6A994E);
    p.accent = Color::Hex(0x5F6F52);
    return p;
  }
  // The gun's or helicopter's own box, in the unit's space, grown by a projectile's radius.
  static bool InsideBox(const GameObject& unit, Vector3 world, float margin) {
    const auto* box = unit.GetComponent<BoxCollider>();
    // Moving the point into the unit's space and then to the box's centre lets the test compare
    // plain coordinates with half sizes, however the unit is turned.
    Vector3 local = unit.transform().InverseTransformPoint(world) - box->center();
    // A width of 1.6 with a margin of 0.3 gives 0.8 + 0.3 = 1.1 to each side.
    Vector3 half = box->size() * 0.5f + Vector3{margin, margin, margin};
    // The point is inside only if it is within reach on all three axes; clearing one of them is
    // enough to be outside.
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
  }
  TestApp app;
  PhysicsSystem& physics = InstallPhysics(app);
};

// A shot never bursts on its own gun: the muzzle stays clear of the gun's box wherever the
// turret turns, even pulled back by the recoil.
TEST_F(MilitaryBuilderTest, AGunsMuzzleClearsItsOwnBodyWhereverItAimsAndWhileItRecoils) {
  // A standing gun fires from the start; a roaming tank's gun waits until a level sends it.
  const struct {
    Placement unit;
    bool firesAtOnce;
  } guns[] = {{Unit("Tank", "tankGun", {1.6f, 1.4f, 1.6f}, 30), true}, {Unit("Tank", "tank", {1.8f, 1.2f, 3.0f}, 40), false}};
  for (const auto& g : guns) {
    GameObject* gun = CityBuilder::BuildPlacement(g.unit, nullptr);
    auto* turret = gun->GetComponentInChildren<TankController>();
    ASSERT_TRUE(turret && turret->SpawnPoint) << g.unit.kind;
    EXPECT_TRUE(turret->_aSource);
    EXPECT_EQ(turret->enabled(), g.firesAtOnce) << g.unit.kind;
    EXPECT_EQ(gun->GetComponentInChildren<CheckTrigger>()->gameObject()->layer(), CheckTrigger::kLayer);
    // Twelve headings, 30 degrees apart.
    for (float yaw = 0; yaw < 360; yaw += 30) {
      turret->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
      // Pulls the turret back by the full recoil along its own heading, the position in which the
      // muzzle is closest to the body. The rotation must be set first, since forward depends on
      // it.
      turret->transform().Translate(-turret->transform().forward() * TankController::kJerk, Space::World);
      EXPECT_FALSE(InsideBox(*gun, turret->SpawnPoint->transform().position(), 0.3f)) << g.unit.kind << " " << yaw;
      // Undoes the recoil, so the offsets do not add up over the twelve headings.
      turret->transform().Translate(turret->transform().forward() * TankController::kJerk, Space::World);
    }
  }

  GameObject* heli = CityBuilder::BuildPlacement(Unit("Helicopter", "helicopter", {1.6f, 1.5f, 4.2f}, 25), nullptr);
  auto* heliGun = heli->GetComponentInChildren<HeliGun>();
  ASSERT_TRUE(heliGun && heliGun->SpawnPoint);
  EXPECT_GT(heli->GetComponent<HeliController>()->_rotateSpeed, 0) << "it circles";
  // Seven pitches by eight headings, 56 poses in all, from level to straight down.
  for (float pitch = 0; pitch <= 90; pitch += 15)
    for (float yaw = 0; yaw < 360; yaw += 45) {
      heliGun->transform().SetRotation(Quaternion::Euler(pitch, yaw, 0));  // aiming level or down
      EXPECT_FALSE(InsideBox(*heli, heliGun->SpawnPoint->transform().position(), 0.2f)) << pitch << " " << yaw;
    }
}

TEST_F(MilitaryBuilderTest, ADestroyedTankBecomesACharredSmokingWreck) {
  // The wreck is triggered by an event in the "Die" animation state, so without the animation
  // system it would never come.
  InstallAnimation(app);
  GameObject* tank = CityBuilder::BuildPlacement(Unit("Tank", "tank", {1.8f, 1.2f, 3.0f}, 40), nullptr);
  auto* wreck = tank->GetComponent<TankWreck>();
  ASSERT_TRUE(wreck);
  app.frames(2);
  EXPECT_FALSE(wreck->smoke->activeSelf());
  // Equal to the unit's 40 hit points, so this one blow destroys it.
  tank->GetComponent<health>()->TakeDamageWithMeteor(40);
  app.frames(2);
  EXPECT_TRUE(wreck->wrecked()) << "the \"Die\" state's event";
  EXPECT_TRUE(wreck->smoke->activeSelf());
  for (MeshRenderer* r : wreck->model->GetComponentsInChildren<MeshRenderer>())
    EXPECT_EQ(r->material->color, Color::Hex(0x2B2622));
  auto* puff = wreck->smoke->GetComponent<ParticleBurst>();
  // Two smoke intervals are enough for the first burst to be followed by another, so a puff that
  // plays just once would fail.
  app.seconds(wreck->smokeEvery * 2);  // a burst ends; the wreck keeps smoking
  EXPECT_TRUE(puff->isPlaying());
  // The wreck stays in the scene instead of being switched off like something removed.
  EXPECT_TRUE(tank->activeSelf());
}

TEST_F(MilitaryBuilderTest, ADestroyerHasItsPointerAndAMapIconOnlyTheMinimapDraws) {
  Handle<GameObject> pointer = GameObject::Create("PointerTemplate", nullptr, false);
  GameObject* d = MilitaryBuilder::BuildDestroyer(Unit("Tank", "tank", {2, 1.5f, 3.7f}, 80), nullptr, pointer, nullptr);
  auto* t = d->GetComponentInChildren<CheckTrigger>();
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->_isPlayerDestructor);
  // The trigger must hold the very object that was passed in, not a copy of it.
  EXPECT_EQ(t->_canvasPoint.get(), pointer.get());
  ASSERT_TRUE(t->_radarIcon);
  // Layers are set per object, so every mesh under the icon is checked, not only the icon's root.
  for (MeshRenderer* r : t->_radarIcon->GetComponentsInChildren<MeshRenderer>())
    EXPECT_EQ(r->gameObject()->layer(), MilitaryBuilder::kRadarLayer);
}

}  // namespace
}  // namespace gs
