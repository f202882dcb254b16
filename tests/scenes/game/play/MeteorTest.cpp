/*
 * Times falling-meteor strikes in simulated frames and seconds, and checks what each leaves
 * behind: damage, effects, impact count and the flag that holds back the next drop. SetUp gives
 * the pool a meteor template, and Drop hands out a clone directly, so strikes run without the
 * driver's schedule except in the test that turns UseMeteor on. Level, impact count and destroyed
 * counts are static and outlive a single strike, so tests set the level themselves and compare
 * impacts with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "play/HoleDmg.h"
#include "play/MeteorController.h"
#include "play/MeteorDmg.h"
#include "play/WreckFixture.h"
#include "scenes/play/CityLifePrefabs.h"

namespace gs {
namespace {

// The play managers, physics and a pool with the game's own meteor template, over a
// ground slab; the driver's schedule is left off unless a test starts it.
class MeteorTest : public test::WreckFixture {
 protected:
  void SetUp() override {
    WreckFixture::SetUp();
    CityLifePrefabs::Register();
    GameObject* templates = GameObject::Create("MeteorTemplates", nullptr, false);
    // The parent is created inactive, which keeps the template from running a strike of its own.
    // The size of 2 lets a scheduled and a stray meteor exist side by side.
    pool->_pools.push_back({"Meteor", Instantiate(PrefabRef{"Meteor"}, {}, {}, &templates->transform()), 2});
    ground = GameObject::Create("Ground");
    // The box is 2 high and centred at y = -1, so its top face lies at y = 0, the height the
    // targets stand on.
    ground->AddComponent<BoxCollider>(Vector3{400, 2, 400})->setCenter({0, -1, 0});
    Activate();
    app.frames(1);
    gm->GameStart = true;
    timer->_totalTime = 600;
    timer->_timeStart = true;
    // The level is static and the release test leaves it at 8. Level 1 gives the 4 s wait that the
    // other tests' timings count on.
    xpAnimal::CurrentLevel = 1;
  }
  // A meteor handed out by the pool at `at` as if the driver had scheduled it.
  MeteorController* Drop(Vector3 at = {}) {
    gm->IsMeteorFalling = true;
    GameObject* m = pool->SpawnFromPool("Meteor", at, Quaternion::identity());
    m->transform().SetParent(nullptr, true);
    return m->GetComponent<MeteorController>();
  }
  // Frames until the rock is out, or -1.
  int FramesUntilReleased(MeteorController* m, int limit) {
    // Counts from 1, so a rock released in the very first frame gives 1, not 0.
    for (int f = 1; f <= limit; ++f) {
      app.frames(1);
      if (m->rockFalling()) return f;
    }
    return -1;
  }
  GameObject* ground = nullptr;
};

TEST_F(MeteorTest, TheRockIsReleasedSoonerTheBiggerTheCreature) {
  struct Case {
    int level;
    // Level 3 waits 5 - 3 = 2 s, or 120 frames. Levels 5 and 8 give 0 and -3, which both mean
    // release on the first frame.
    int frames;  // frames of 1/60 s until release: the wait is 5 - level seconds
  } cases[] = {{1, 240}, {3, 120}, {5, 1}, {8, 1}};
  for (const Case& c : cases) {
    xpAnimal::CurrentLevel = c.level;
    MeteorController* m = Drop({static_cast<float>(c.level) * 40, 0, 0});
    EXPECT_TRUE(m->WarningArea->activeSelf());
    EXPECT_FALSE(m->Meteor->activeSelf());
    const int f = FramesUntilReleased(m, 400);
    EXPECT_NEAR(f, c.frames, 1) << "level " << c.level;
    EXPECT_TRUE(m->Meteor->activeSelf());
    m->gameObject()->SetActive(false);
  }
}

TEST_F(MeteorTest, TheBlastHurtsEveryColliderInItsSweepOnceAndLeavesACrater) {
  health* near = MakeThing("Buildings", 120, {3, 0, 0});
  // MakeThing has already added one collider, so the sweep meets this building twice: 120 - 2 * 50
  // = 20. The car has one and keeps 70.
  near->gameObject()->AddComponent<BoxCollider>(Vector3{1, 1, 1})->setCenter({0, 0.5f, 0});  // a second collider
  health* car = MakeThing("Cars", 120, {-2, 0, 2});
  health* far = MakeThing("Buildings", 120, {30, 0, 0});
  const int impacts = MeteorController::impacts();
  MeteorController* m = Drop();
  // Covers the 4 s wait and the fall, yet stops before the strike has switched itself off, so the
  // crater and sound can still be seen.
  app.seconds(8);
  ASSERT_EQ(MeteorController::impacts(), impacts + 1) << "the rock hit the ground";
  EXPECT_EQ(near->_currenthealth, 20) << "50 for each of its two colliders";
  EXPECT_EQ(car->_currenthealth, 70);
  EXPECT_EQ(far->_currenthealth, 120) << "outside the sweep";
  EXPECT_EQ(GameManager::BuildingsDestroyed + GameManager::CarsDestroyed, 0) << "a meteor counts nothing";
  EXPECT_FALSE(m->WarningArea->activeSelf());
  EXPECT_FALSE(m->Meteor->activeSelf());
  EXPECT_TRUE(m->GroundDmgEffect->activeSelf());
  EXPECT_TRUE(m->ExplosionPartical->activeSelf());
  EXPECT_TRUE(m->_ad->isPlaying()) << "the impact sound";
}

TEST_F(MeteorTest, AStrikeThatMeetsNothingStillEndsSoTheShowerGoesOn) {
  struct Case {
    const char* label;
    // The first case ends as the rock passes y = -25. The second height is out of reach, which
    // leaves MaxFallTime to end the fall.
    float killHeight;
  } cases[] = {{"below the kill height", -25}, {"after the longest fall", -1e9f}};
  for (const Case& c : cases) {
    ground->SetActive(false);
    MeteorController* m = Drop({500, 0, 500});
    m->KillHeight = c.killHeight;
    const int impacts = MeteorController::impacts();
    // The longest possible strike: 4 s of warning, the full fall, the time until it switches off,
    // and half a second to spare.
    app.seconds(4 + m->MaxFallTime + m->DestroyItselfTime + 0.5);
    EXPECT_FALSE(m->gameObject()->activeSelf()) << c.label;
    EXPECT_EQ(MeteorController::impacts(), impacts) << c.label;
    ground->SetActive(true);
  }
}

TEST_F(MeteorTest, ADropCancelledByTheEndOfPlaySwitchesOffWithItsWarningUp) {
  MeteorController* m = Drop();
  app.seconds(2);
  // Play stops halfway through the 4 s wait. The next 2.1 s carry the strike past its release
  // moment, at 4.1 s, where the rock must stay hidden.
  gm->GameStart = false;
  app.seconds(2.1);
  EXPECT_FALSE(m->Meteor->activeSelf()) << "no rock after play stopped";
  EXPECT_TRUE(m->WarningArea->activeSelf());
  app.seconds(10);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MeteorTest, OnlyTheStrikeTheDriverDroppedClearsItsFlag) {
  GameObject* player = GameObject::Create("Creature");
  gm->CurrentPlayer = player;
  gm->MeteorSpawnTime = 1;  // with a level-1 creature: dropped on the next frame
  gm->UseMeteor = true;
  app.frames(3);
  GameObject* scheduled = gm->lastMeteor();
  ASSERT_TRUE(scheduled);
  EXPECT_TRUE(gm->IsMeteorFalling);
  gm->UseMeteor = false;  // no further drops: watch the two strikes alone
  // A stray strike (the other clone of the ring) that finishes first must not let the next
  // meteor fall while the scheduled one is still on its way.
  GameObject* stray = pool->SpawnFromPool("Meteor", {60, 0, 60}, Quaternion::identity());
  ASSERT_NE(stray, scheduled);
  // Changes this clone alone. Both have the same 4 s wait, so the shorter ending makes the stray
  // finish first, within the 8.5 s below.
  stray->GetComponent<MeteorController>()->DestroyItselfTime = 1;
  app.seconds(8.5);
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_TRUE(scheduled->activeSelf());
  EXPECT_TRUE(gm->IsMeteorFalling);
  app.seconds(10);
  EXPECT_FALSE(scheduled->activeSelf());
  EXPECT_FALSE(gm->IsMeteorFalling);
}

TEST_F(MeteorTest, TheCraterHurtsCreaturesThatWalkInAndNothingElse) {
  MeteorController* m = Drop();
  app.seconds(8);
  ASSERT_TRUE(m->GroundDmgEffect->activeSelf());
  auto walker = [&](const char* tag) {
    // Built inactive so that _totalhealth is set before the health component starts, and placed 20
    // away so that nobody is in the crater yet.
    GameObject* g = GameObject::Create(tag, nullptr, false);
    g->setTag(tag);
    g->transform().SetPosition({20, 0, 0});
    auto* rb = g->AddComponent<Rigidbody>();
    // Without gravity they stay at y = 0 while they wait, and only the move below brings them into
    // the crater.
    rb->setUseGravity(false);
    g->AddComponent<BoxCollider>(Vector3{1, 2, 1})->setCenter({0, 1, 0});
    auto* hp = g->AddComponent<health>();
    hp->_totalhealth = 100;
    g->SetActive(true);
    return hp;
  };
  health* player = walker("Player");
  health* rival = walker("Enemy");
  health* car = walker("Cars");
  app.frames(2);
  // All three go to the same point with the same collider and health, so the tag alone decides who
  // is hurt.
  for (health* h : {player, rival, car}) h->transform().SetPosition({0, 0, 0});
  app.frames(3);
  const int hurt = m->GroundDmgEffect->GetComponent<HoleDmg>()->Damage;
  // Exactly one Damage is gone after three frames inside, so standing in the crater does not cost
  // health on each frame.
  EXPECT_EQ(player->_currenthealth, 100 - hurt);
  EXPECT_EQ(rival->_currenthealth, 100 - hurt);
  EXPECT_EQ(car->_currenthealth, 100);
}

}  // namespace
}  // namespace gs
