/*
 * Checks particle bursts through their whole life: activation fills the particle list, frames move
 * the particles, and the list empties when the last one ends. The tests read the particles
 * directly and compare them with the style of their kind. Because activation starts the burst,
 * settings that shape the launch have to be in place before the object is switched on.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleBurst.h"

namespace gs {
namespace {

// Builds the object inactive so that the kind and position are set before activation launches the
// burst. With active false the caller can change more fields and switch it on later.
ParticleBurst* MakeBurst(BurstKind kind, Vector3 at = {0, 1, 0}, bool active = true) {
  GameObject* go = GameObject::Create("fx", nullptr, false);
  go->transform().SetPosition(at);
  auto* b = go->AddComponent<ParticleBurst>();
  b->kind = kind;
  if (active) go->SetActive(true);
  return b;
}

TEST(ParticleBurstTest, EveryKindPlaysItsDefaultCountOnActivationAndEnds) {
  for (BurstKind kind : {BurstKind::Explosion, BurstKind::Debris, BurstKind::Splash, BurstKind::Sparks,
                         BurstKind::Smoke}) {
    TestApp app;
    ParticleBurst* b = MakeBurst(kind);
    const BurstStyle& style = ParticleBurst::Style(kind);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(b->particles().size(), static_cast<size_t>(style.count));
    app.seconds(style.lifeMax + 0.1);
    EXPECT_FALSE(b->isPlaying()) << "ended after the longest life";
    EXPECT_TRUE(b->particles().empty());
  }
}

TEST(ParticleBurstTest, SameSeedSameBurst) {
  std::vector<Vector3> runs[2];
  for (auto& positions : runs) {
    TestApp app;
    ParticleBurst* b = MakeBurst(BurstKind::Explosion);
    // Ten frames of movement make the comparison cover the time steps as well as the random launch
    // values.
    app.frames(10);
    for (const auto& p : b->particles()) positions.push_back(p.position);
  }
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
}

TEST(ParticleBurstTest, DebrisFallsAndRestsOnTheGround) {
  TestApp app;
  ParticleBurst* b = MakeBurst(BurstKind::Debris, {0, 5, 0});
  // The burst has already launched, so the ground height must be read while the particles move.
  b->groundHeight = 2.0f;
  float peak = 0;
  for (int f = 0; f < 60; ++f) {
    app.frames(1);
    for (const auto& p : b->particles()) {
      // A stone rests on its surface, not its centre: the lowest centre is the ground at 2 plus
      // half its current size, less a little for rounding.
      EXPECT_GE(p.position.y, 2.0f + b->SizeOf(p) * 0.5f - 1e-4f) << "a stone went through the ground";
      peak = std::max(peak, p.position.y);
    }
  }
  EXPECT_GT(peak, 5.5f) << "thrown upwards first";
  ASSERT_FALSE(b->particles().empty());
  for (const auto& p : b->particles()) EXPECT_LT(p.position.y, 3.5f) << "and down again after a second";
}

TEST(ParticleBurstTest, SmokeRisesGrowsAndFades) {
  TestApp app;
  ParticleBurst* b = MakeBurst(BurstKind::Smoke, {0, 0, 0});
  app.seconds(1.0);
  ASSERT_FALSE(b->particles().empty());
  for (const auto& p : b->particles()) {
    EXPECT_GT(p.position.y, 0.5f);
    // The size field keeps the starting value; SizeOf works out the present one.
    EXPECT_GT(b->SizeOf(p), p.size);
    EXPECT_LT(b->OpacityOf(p), 1.0f);
    EXPECT_GT(b->OpacityOf(p), 0.0f);
  }
}

TEST(ParticleBurstTest, PooledReuseReplaysWithoutAllocating) {
  TestApp app;
  ParticleBurst* b = MakeBurst(BurstKind::Sparks);
  b->deactivateWhenDone = true;
  app.seconds(0.6);
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "handed back to the pool when done";
  // Taken after the first run has ended. The same address and capacity in later rounds show that
  // the list was cleared without giving up its memory and refilled within it.
  const ParticleBurst::Particle* buffer = b->particles().data();
  const size_t capacity = b->particles().capacity();
  for (int round = 0; round < 3; ++round) {
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(b->particles().size(), static_cast<size_t>(ParticleBurst::Style(BurstKind::Sparks).count));
    EXPECT_EQ(b->particles().data(), buffer);
    EXPECT_EQ(b->particles().capacity(), capacity);
    app.seconds(0.6);
  }
  b->gameObject()->SetActive(true);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(b->isPlaying()) << "switching off mid-burst clears it";
}

TEST(ParticleBurstTest, CountIsCappedScaleAndColourApply) {
  TestApp app;
  ParticleBurst* b = MakeBurst(BurstKind::Splash, {}, false);
  // More than kMaxParticles, so the launch must cut it down.
  b->count = 10000;
  b->color = Color(1, 0, 0);
  b->scale = 3.0f;
  b->gameObject()->SetActive(true);
  EXPECT_EQ(b->particles().size(), static_cast<size_t>(ParticleBurst::kMaxParticles));
  const BurstStyle& s = ParticleBurst::Style(BurstKind::Splash);
  for (const auto& p : b->particles()) {
    // The scale multiplies both size and speed, so the style's limits are tripled here, with a
    // small allowance for rounding.
    EXPECT_GE(p.size, s.sizeMin * 3.0f - 1e-4f);
    EXPECT_LE(p.velocity.magnitude(), s.speedMax * 3.0f + 1e-3f);
    EXPECT_FLOAT_EQ(p.color.g, 0.0f) << "splash in the burst's colour";
  }
}

TEST(ParticleBurstTest, FrozenWhileTimeIsStopped) {
  TestApp app;
  ParticleBurst* b = MakeBurst(BurstKind::Explosion);
  app.frames(1);
  Vector3 before = b->particles().front().position;
  Time::setTimeScale(0);
  // Frames still run, but at time scale 0 they add no game time, so particles neither move nor
  // age.
  app.seconds(2);
  EXPECT_EQ(b->particles().front().position, before);
  EXPECT_TRUE(b->isPlaying());
}

}  // namespace
}  // namespace gs
