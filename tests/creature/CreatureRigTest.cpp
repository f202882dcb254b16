/*
 * Samples creature poses straight from the static CreatureRig::Evaluate, so no scene, frames or
 * clock are involved. The state name, the time and the cycle position are plain arguments, which
 * lets a pose be compared with the rest pose or with another point of the walk.
 */
#include <gtest/gtest.h>

#include "creature/CreatureRig.h"

namespace gs {
namespace {

using R = CreatureRig;

TEST(CreatureRigTest, PosesFollowTheState) {
  struct Case {
    const char* state;
    float t;
    int bone;
    float minAbsDegrees;  // the bone (or the body pitch, bone -1) moves at least this much
  };
  const Case cases[] = {
      {"Claw", 0.4f, R::ArmR, 90},  {"Foot", 0.4f, R::LegR, 60},     {"Head", 0.3f, R::Jaw, 35},
      {"Jump", 0.4f, R::LegL, 35},  {"FinalRoar", 0.4f, R::Jaw, 40}, {"Death", 1.0f, -1, 80},
  };
  for (const Case& c : cases) {
    R::Pose p = R::Evaluate(c.state, c.t, false, 0.0f);
    // Bone -1 has no entry in euler, so Death reads bodyPitch instead, and the rest check below
    // skips it too.
    float moved = c.bone < 0 ? std::fabs(p.bodyPitch) : std::fabs(p.euler[static_cast<size_t>(c.bone)].x);
    EXPECT_GE(moved, c.minAbsDegrees) << c.state;
    R::Pose rest = R::Evaluate(c.state, 0.0f, false, 0.0f);
    if (c.bone >= 0) {
      EXPECT_LT(std::fabs(rest.euler[static_cast<size_t>(c.bone)].x), 1.0f) << c.state << " starts at rest";
    }
  }
}

TEST(CreatureRigTest, WalkCycleSwingsTheLegsInOpposition) {
  R::Pose a = R::Evaluate("Walk", 0, true, 0.25f);
  R::Pose b = R::Evaluate("Walk", 0, true, 0.75f);
  EXPECT_GT(a.euler[R::LegL].x, 20);
  EXPECT_LT(a.euler[R::LegR].x, -20);
  EXPECT_LT(b.euler[R::LegL].x, -20) << "half a cycle later the legs have swapped";
  // Same cycle position as the first walking pose, where the left leg is past 20 degrees, yet Idle
  // must leave it at exactly 0.
  R::Pose idle = R::Evaluate("Idle", 0, false, 0.25f);
  EXPECT_EQ(idle.euler[R::LegL].x, 0.0f);
}

}  // namespace
}  // namespace gs
