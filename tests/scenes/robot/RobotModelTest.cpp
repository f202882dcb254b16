#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/robot/RobotModel.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// How high a part reaches, in the robot's own axes (its feet at 0), and whether its pieces
// hang together without a gap: every piece is taken as the box of its unit shape.
struct Span {
  float bottom = 1e9f, top = -1e9f;
  bool joined = true;
};

Span SpanOf(const GameObject& robot, const GameObject& part) {
  std::vector<std::pair<float, float>> ys;
  for (MeshRenderer* r : part.GetComponentsInChildren<MeshRenderer>(true)) {
    const Transform& t = r->transform();
    float lo = 1e9f, hi = -1e9f;
    for (int c = 0; c < 8; ++c) {
      const Vector3 corner{(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f};
      const float y = robot.transform().InverseTransformPoint(t.TransformPoint(corner)).y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    ys.emplace_back(lo, hi);
  }
  Span s;
  std::sort(ys.begin(), ys.end());
  float reach = -1e9f;
  for (size_t i = 0; i < ys.size(); ++i) {
    if (i > 0 && ys[i].first > reach + 0.01f) s.joined = false;
    reach = std::max(reach, ys[i].second);
    s.bottom = std::min(s.bottom, ys[i].first);
    s.top = std::max(s.top, ys[i].second);
  }
  return s;
}

const char* const kLetters[6] = {"A", "B", "H", "L", "S", "W"};

// Every part of every variant stands on its joint, so any set and any mix of variants is
// one robot: legs from the ground to the hips, a body from the hips past the shoulders, a
// head down to the body's top, arms from the shoulder down, a face plate on its head.
TEST(RobotModelTest, EveryVariantHangsTogetherAndMeetsItsNeighbours) {
  TestApp app;
  GameObject* robot = BuildToonRobot("ToonRobot", RobotPalette::Make(), RobotModelOptions{});
  auto part = [&](const char* name, int v) {
    Transform* t = robot->transform().Find(std::string(name) + "_" + kLetters[v]);
    EXPECT_TRUE(t) << name << "_" << kLetters[v];
    return t ? SpanOf(*robot, *t->gameObject()) : Span{};
  };
  constexpr float kHip = 0.95f, kShoulder = 1.6f, kSlack = 0.025f;  // a gap below 2.5 cm does not show
  std::array<Span, 6> heads, bodies;
  std::array<float, 6> legTops{};
  for (int v = 0; v < 6; ++v) {
    SCOPED_TRACE(std::string("variant ") + kLetters[v]);
    const Span legs = part("LEGS", v), arms = part("ARMS", v), face = part("FACE", v);
    heads[static_cast<size_t>(v)] = part("HEAD", v);
    bodies[static_cast<size_t>(v)] = part("BODY", v);
    const Span& head = heads[static_cast<size_t>(v)];
    const Span& body = bodies[static_cast<size_t>(v)];
    EXPECT_TRUE(legs.joined) << "legs";
    EXPECT_LE(legs.bottom, kSlack) << "legs reach the ground";
    EXPECT_GE(legs.top, kHip - kSlack) << "legs reach the hips";
    legTops[static_cast<size_t>(v)] = legs.top;
    EXPECT_TRUE(body.joined) << "body";
    EXPECT_GE(body.top, kShoulder - kSlack) << "body up to the shoulders";
    EXPECT_TRUE(arms.joined) << "arms";
    EXPECT_GE(arms.top, kShoulder - kSlack) << "arms hang from the shoulders";
    EXPECT_TRUE(head.joined) << "head";
    EXPECT_TRUE(face.bottom <= head.top && face.top >= head.bottom) << "the face plate sits on its head";
  }
  for (int h = 0; h < 6; ++h)
    for (int b = 0; b < 6; ++b)
      EXPECT_LE(heads[static_cast<size_t>(h)].bottom, bodies[static_cast<size_t>(b)].top + kSlack)
          << "head " << kLetters[h] << " on body " << kLetters[b];
  for (int b = 0; b < 6; ++b)
    for (int l = 0; l < 6; ++l)
      EXPECT_LE(bodies[static_cast<size_t>(b)].bottom, legTops[static_cast<size_t>(l)] + kSlack)
          << "body " << kLetters[b] << " on legs " << kLetters[l];
}

}  // namespace
}  // namespace gs
