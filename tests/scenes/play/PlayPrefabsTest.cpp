/*
 * Checks the templates that PlayPrefabs registers and the pools built from them: a name the pool
 * table may use must give an object with the components its family needs, and a pooled object must
 * play, expire and come round again. The fixture registers the templates first, the tests then
 * fill a Kel_ObjectPooler through AddPools, and one frame runs before anything is asked of it by
 * tag. Time moves only when a test steps the TestApp, so lifetimes are measured in simulated
 * seconds.
 */
#include <gtest/gtest.h>

#include "creature/ThrownObject.h"
#include "creature/hitBox.h"
#include "opponents/Kel_ObjectPooler.h"
#include "opponents/ProjectilePlaceholder.h"
#include "opponents/bullet.h"
#include "opponents/npcController.h"
#include "support/TestApp.h"
#include "engine/physics/Rigidbody.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleBurst.h"
#include "play/PooledEffect.h"
#include "play/health.h"
#include "content/ContentLoader.h"
#include "scenes/play/PlayPrefabs.h"

namespace gs {
namespace {

// Each test gets a fresh fixture, and its app member is constructed before SetUp runs, so the
// templates are registered with an app already in place.
class PlayPrefabsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayPrefabs::Register(); }
  TestApp app;
};

TEST_F(PlayPrefabsTest, EveryTemplateThePoolTableMayNameIsMade) {
  for (const std::string& name : PoolTable::TemplateNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Prefabs::Has(name));
    GameObject* g = Instantiate(PrefabRef{name}, {}, Quaternion::identity());
    ASSERT_NE(g, nullptr);
    // rfind(prefix, 0) == 0 is a starts-with test. The chain goes from exact projectile names to
    // the bare "Projectile/" prefix; moved up, that last branch would demand a placeholder of the
    // real bullets too.
    if (name.rfind("Effect/", 0) == 0) {
      auto* fx = g->GetComponent<PooledEffect>();
      ASSERT_NE(fx, nullptr);
      EXPECT_FALSE(fx->bursts().empty());
    } else if (name.rfind("Stickman/", 0) == 0) {
      EXPECT_EQ(g->tag(), "Pickups");
      auto* hp = g->GetComponent<health>();
      ASSERT_NE(hp, nullptr);
      EXPECT_EQ(hp->_totalhealth, 1) << "eaten in one bite";
      EXPECT_NE(g->GetComponent<BoxCollider>(), nullptr);
      EXPECT_NE(g->GetComponent<npcController>(), nullptr) << "civilians wander";
      ASSERT_NE(g->GetComponent<Rigidbody>(), nullptr) << "the walker drives a body";
    } else if (name == "Projectile/DroneBullet" || name.rfind("Projectile/Thrown", 0) == 0) {
      // The creature's own shots: they fly, burst, and hurt through an unowned hit volume.
      EXPECT_NE(g->GetComponent<ThrownObject>(), nullptr);
      ASSERT_NE(g->GetComponent<hitBox>(), nullptr);
      EXPECT_EQ(g->GetComponent<hitBox>()->owner(), nullptr);
      ASSERT_NE(g->GetComponent<Collider>(), nullptr);
      EXPECT_TRUE(g->GetComponent<Collider>()->isTrigger());
    } else if (name == "Projectile/ChopperBullet" || name == "Projectile/Rocket") {
      EXPECT_NE(g->GetComponent<bullet>(), nullptr);
      EXPECT_NE(g->GetComponent<Rigidbody>(), nullptr) << "the launch pushes a body";
      EXPECT_NE(g->GetComponent<ProjectileDamage>(), nullptr);
      // Two truths are compared, so one line covers both names: ChopperBullet must have the tag
      // (true == true) and Rocket must not (false == false).
      EXPECT_EQ(g->tag() == "ChooperBullets", name == "Projectile/ChopperBullet")
          << "only the helicopter's bullets carry the tag that spares helicopters";
    } else if (name.rfind("Projectile/", 0) == 0) {
      EXPECT_NE(g->GetComponent<ProjectilePlaceholder>(), nullptr);
      // ChopperBullet was taken by the branch above, so the right side is false here and the line
      // demands that no placeholder carries the tag.
      EXPECT_EQ(g->tag() == "ChooperBullets", name == "Projectile/ChopperBullet")
          << "only the helicopter's bullets carry the tag that spares helicopters";
    }
  }
}

TEST_F(PlayPrefabsTest, HandedOutEffectBurstsWhereItWasSentAndSwitchesItselfOff) {
  Loaded<GameContent> content = ContentLoader::LoadAll();
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  auto* pool = GameObject::Create("Pool")->AddComponent<Kel_ObjectPooler>();
  PlayPrefabs::AddPools(*pool, content->pools);
  EXPECT_EQ(pool->_pools.size(), content->pools.pools.size());
  // AddPools has filled _pools by now, as the size check shows; the tags are looked up only after
  // a frame has run.
  app.frames(1);
  for (const PoolDef& p : content->pools.pools) EXPECT_TRUE(pool->HasPool(p.tag)) << p.tag;

  GameObject* fx = pool->SpawnFromPool("BuildingExplosion", {40, 0, -25}, Quaternion::identity());
  ASSERT_NE(fx, nullptr);
  auto* effect = fx->GetComponent<PooledEffect>();
  ASSERT_TRUE(effect->playing());
  // The reference point lies 2 above the spawn point. Particles may stray less than 4 units from
  // it, while the origin is about 47 units away, so a burst left at the origin fails.
  for (ParticleBurst* b : effect->bursts())
    for (const ParticleBurst::Particle& part : b->particles())
      EXPECT_LT(Vector3::Distance(part.position, {40, 2, -25}), 4.0f) << "bursts at the new place, not the old";
  app.seconds(4);
  EXPECT_FALSE(fx->activeSelf()) << "back in its ring once every burst has ended";

  // Reused: the same clone comes round again and plays again.
  const int ring = content->pools.Find("BuildingExplosion")->size;
  // The ring is handed out in order. With a size of 3, fx is the first clone, the next calls give
  // the second, the third and then fx again, so exactly `ring` further calls bring it back.
  GameObject* again = nullptr;
  for (int i = 0; i < ring; ++i) again = pool->SpawnFromPool("BuildingExplosion", {0, 0, 0}, Quaternion::identity());
  EXPECT_EQ(again, fx);
  EXPECT_TRUE(again->GetComponent<PooledEffect>()->playing());
}

TEST_F(PlayPrefabsTest, RingsThatCannotBeMadeAreLeftOutAndLogged) {
  PoolTable table;
  // One good row and two bad ones, a size of 0 and an unknown template. A bad row costs its own
  // ring only: the good one is still added.
  table.pools = {{"Good", "Effect/SmallExplosion", 2}, {"Empty", "Effect/SmallExplosion", 0}, {"Odd", "NoSuch", 3}};
  auto* pool = GameObject::Create("Pool")->AddComponent<Kel_ObjectPooler>();
  PlayPrefabs::AddPools(*pool, table);
  ASSERT_EQ(pool->_pools.size(), 1u);
  EXPECT_EQ(pool->_pools[0].tag, "Good");
  EXPECT_TRUE(app.log().contains("Pool 'Empty' has size 0; left out"));
  EXPECT_TRUE(app.log().contains("Pool 'Odd': no template 'NoSuch'; left out"));
  app.frames(1);
  // Asking for a ring that was left out gives null, so callers must be ready for it.
  EXPECT_EQ(pool->SpawnFromPool("Empty", {}, Quaternion::identity()), nullptr);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

TEST_F(PlayPrefabsTest, PlaceholderProjectileFliesStraightAndGoesAfterItsLifetime) {
  PoolTable table;
  // A ring of one clone, so the second hand-out below has to return the rocket that is still
  // flying.
  table.pools = {{"DroneBullets", "Projectile/Bullet", 1}};
  auto* pool = GameObject::Create("Pool")->AddComponent<Kel_ObjectPooler>();
  PlayPrefabs::AddPools(*pool, table);
  app.frames(1);
  // The quarter turn about y points the forward axis along +x, which is why x grows below while z
  // stays at 0.
  GameObject* rocket = pool->SpawnFromPool("DroneBullets", {0, 2, 0}, Quaternion::Euler(0, 90, 0));
  auto* flight = rocket->GetComponent<ProjectilePlaceholder>();
  app.seconds(1);
  EXPECT_NEAR(rocket->transform().position().x, flight->speed, flight->speed * 0.05f) << "along its forward (+x)";
  EXPECT_NEAR(rocket->transform().position().z, 0, 1e-3);
  // Handed out again while flying: moved, its life not restarted.
  pool->SpawnFromPool("DroneBullets", {0, 2, 0}, Quaternion::identity());
  // One second is already flown, so this ends 0.05 s past the lifetime counted from the first
  // hand-out. With a lifetime of 4 that is 4.05 s in all but 3.05 s since the second, so a
  // restarted life would leave the clone active.
  app.seconds(flight->lifetime - 1 + 0.05);
  EXPECT_FALSE(rocket->activeSelf());
}

}  // namespace
}  // namespace gs
