/*
 * Follows the civilian spawner through its timetable: an opening batch per spawn point, slow
 * waves, faster waves in the last minute, and the stop. Spawner lays out the points, the tests set
 * the fixture's timer and advance time, and the shared spawn record supplies kinds, places and
 * times. Both the opening batches and the waves come in fives, which the counts and GroupTimes
 * depend on.
 */
#include <gtest/gtest.h>

#include "opponents/NpcSpawner.h"
#include "opponents/OpponentFixture.h"

namespace gs::test {
namespace {

const char* const kKinds[] = {"StickmanBlue", "StickmanGreen", "StickmanRed", "StickmanYellow", "StickmanRed2"};

class NpcSpawnerTest : public OpponentFixture {
 protected:
  NpcSpawner* Spawner(int points) {
    GameObject* g = GameObject::Create("NpcSpawner");
    auto* s = g->AddComponent<NpcSpawner>();
    for (int i = 0; i < points; ++i) {
      GameObject* p = GameObject::Create("CivilianSpawn");
      // Points differ in rotation as well as place (0, 30, 60 degrees and so on), so a recorded
      // rotation tells which point it was taken from.
      p->transform().SetPositionAndRotation({100.0f * static_cast<float>(i), 0, -50}, Quaternion::Euler(0, 30.0f * i, 0));
      s->SpawnPoints.push_back(p);
    }
    return s;
  }
  size_t Count() const { return SpawnProbe::spawns().size(); }
  // Times at which groups of five arrived.
  std::vector<float> GroupTimes() const {
    std::vector<float> t;
    const auto& all = SpawnProbe::spawns();
    // Takes the time of each fifth record, which works because a group adds exactly five records.
    for (size_t i = 0; i < all.size(); i += 5) t.push_back(all[i].time);
    return t;
  }
  // Offset of a spawn from the nearest spawn point (points are 100 apart along x).
  static Vector3 Offset(Vector3 at) {
    float best = 1e9f;
    Vector3 out;
    for (int i = 0; i < 4; ++i) {
      Vector3 d = at - Vector3{100.0f * static_cast<float>(i), 0, -50};
      // Scatter is added in the positive direction, so points to the right of the spawn are passed
      // over. For x = 130 the differences are 130, 30 and -70, and 30 wins. The small tolerance
      // admits a spawn exactly on its point.
      if (d.x >= -0.01f && d.x < best) {
        best = d.x;
        out = d;
      }
    }
    return out;
  }
};

TEST_F(NpcSpawnerTest, StartsWithFiveCiviliansPerSpawnPointOneBatchASecond) {
  Spawner(4);
  timer->_totalTime = 200;
  app.seconds(4.9);
  EXPECT_EQ(Count(), 0u) << "nothing for 5 s";
  app.seconds(0.2);
  EXPECT_EQ(Count(), 5u);
  // The clock reaches 8.2 s, just past the batches due at 5, 6, 7 and 8 s.
  app.seconds(3.1);
  ASSERT_EQ(Count(), 20u) << "4 points: 4 batches";
  for (size_t i = 0; i < 20; ++i) {
    const auto& s = SpawnProbe::spawns()[i];
    EXPECT_EQ(s.tag, kKinds[i % 5]) << "the kinds in order";
    const Vector3 o = Offset(s.at);
    // Blue, red and the second red scatter over 10 to 29 on both axes, green and yellow over 10 to
    // 49.
    const bool narrow = i % 5 == 0 || i % 5 == 2 || i % 5 == 4;
    EXPECT_GE(o.x, 10);
    EXPECT_LT(o.x, narrow ? 30 : 50);
    EXPECT_GE(o.z, 10);
    EXPECT_LT(o.z, narrow ? 30 : 50);
    EXPECT_EQ(o.x, std::floor(o.x)) << "whole numbers";
    EXPECT_EQ(s.rotation, Quaternion::Euler(0, 30, 0)) << "the second point's rotation";
  }
  app.seconds(1.5);
  EXPECT_EQ(Count(), 20u);
}

// Slow waves every 6 or 7 s while more than a minute is left, then 2 s, then a wave every
// 4 to 6 s until the countdown stops.
TEST_F(NpcSpawnerTest, WavesComeSlowerBeforeTheLastMinuteAndStopWithTheCountdown) {
  Spawner(2);
  timer->_totalTime = 120;
  timer->_timeStart = true;
  app.seconds(8);  // the first population: 5 s, two batches, 1 s
  ASSERT_EQ(Count(), 10u);
  float lastMinute = -1;
  std::vector<float> times;
  for (int f = 0; f < 60 * 70; ++f) {
    app.frames(1);
    if (lastMinute < 0 && timer->_totalTime <= 60) lastMinute = static_cast<float>(Time::time());
  }
  std::vector<float> groups = GroupTimes();
  // Drops the two opening batches, one per point, so that the gaps are measured between waves
  // alone.
  groups.erase(groups.begin(), groups.begin() + 2);
  ASSERT_GE(groups.size(), 10u);
  size_t slow = 0;
  for (size_t i = 1; i < groups.size(); ++i) {
    const float gap = groups[i] - groups[i - 1];
    if (groups[i] < lastMinute) {
      ++slow;
      EXPECT_TRUE(std::abs(gap - 6) < 0.05f || std::abs(gap - 7) < 0.05f) << gap;
    } else if (groups[i - 1] > lastMinute + 1) {
      // The gap that spans the change of pace is left unchecked, because it mixes the slow rhythm
      // with the 2 s pause.
      EXPECT_TRUE(std::abs(gap - 4) < 0.05f || std::abs(gap - 5) < 0.05f || std::abs(gap - 6) < 0.05f) << gap;
    }
  }
  EXPECT_GE(slow, 4u);
  // Blue in a wave stands exactly on a spawn point, with that point's rotation.
  const auto blues = Spawns("StickmanBlue");
  ASSERT_GE(blues.size(), 4u);
  // Each group holds one blue. Indices 0 and 1 belong to the opening batches, so index 3 is the
  // second wave.
  const auto& wave = blues[3];
  EXPECT_EQ(Offset(wave.at), Vector3{});
  EXPECT_EQ(wave.rotation, wave.at.x > 50 ? Quaternion::Euler(0, 30, 0) : Quaternion::identity());

  const size_t before = Count();
  timer->_timeStart = false;  // the extra-life panel
  app.seconds(7);
  timer->_timeStart = true;
  const size_t paused = Count();
  EXPECT_LE(paused - before, 5u) << "at most the wave already waiting";
  app.seconds(20);
  EXPECT_EQ(Count(), paused) << "spawning has stopped for the rest of the level";
}

TEST_F(NpcSpawnerTest, ALevelWithAMinuteOrLessSkipsTheSlowWaves) {
  Spawner(2);
  timer->_totalTime = 50;
  timer->_timeStart = true;
  app.seconds(8.05);
  ASSERT_EQ(Count(), 10u);
  app.seconds(1.9);
  EXPECT_EQ(Count(), 10u) << "2 s first";
  // The two runs add up to 8.1 s: enough for the 2 s pause and the longest gap of 6 s, but short
  // of the 2 + 4 + 4 = 10 s a second wave would need.
  app.seconds(6.2);
  EXPECT_EQ(Count(), 15u) << "then a last-minute wave within 4 to 6 s";
}

// Faults mended: one point serves as its own rotation; none spawns nothing, said once.
TEST_F(NpcSpawnerTest, OneSpawnPointServesAloneAndNoneSpawnsNothing) {
  NpcSpawner* single = Spawner(1);
  timer->_totalTime = 100;
  app.seconds(5.1);
  ASSERT_EQ(Count(), 5u);
  EXPECT_EQ(SpawnProbe::spawns()[1].rotation, Quaternion::identity()) << "the only point's rotation";
  app.seconds(10);
  EXPECT_EQ(Count(), 10u) << "and its waves";

  // The first spawner must go and the record be emptied, or its waves would be counted against the
  // spawner without points.
  Destroy(single->gameObject());
  SpawnProbe::spawns().clear();
  Spawner(0);
  app.seconds(30);
  EXPECT_EQ(Count(), 0u);
  EXPECT_EQ(app.log().count("NpcSpawner: no spawn points"), 1);
}

}  // namespace
}  // namespace gs::test
