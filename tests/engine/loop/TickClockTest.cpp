#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/TestApp.h"
#include "engine/loop/Routine.h"
#include "engine/loop/TickClock.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

// Counts ticks of `interval` from when it starts, noting the time of each batch it takes.
class Ticker : public Component {
 public:
  int ticks = 0;
  std::vector<int> batches;
  Routine Count(float interval) {
    TickClock clock(interval);
    for (;;) {
      co_await clock.Next();
      const int n = clock.Take();
      ticks += n;
      batches.push_back(n);
    }
  }
};

struct TickCase {
  const char* name;
  double frame;
  int ticksInTwoSeconds;  // of 0.1 s
  int mostInOneFrame;
};

class TickClockTest : public ::testing::TestWithParam<TickCase> {};

// Ten ticks a second at any frame length: a frame that overshoots a tick takes nothing from
// the next, and a frame longer than a tick takes every tick it covered.
TEST_P(TickClockTest, KeepsItsPaceAtAnyFrameLength) {
  const TickCase& c = GetParam();
  TestApp app;
  GameObject* g = GameObject::Create("ticker");
  auto* t = g->AddComponent<Ticker>();
  app.Frame(c.frame);
  t->StartCoroutine(t->Count(0.1f));
  for (double s = 0; s < 2 - 1e-9; s += c.frame) app.Frame(c.frame);
  EXPECT_EQ(t->ticks, c.ticksInTwoSeconds);
  int most = 0;
  for (int n : t->batches) most = std::max(most, n);
  EXPECT_EQ(most, c.mostInOneFrame);
}

INSTANTIATE_TEST_SUITE_P(Frames, TickClockTest,
                         ::testing::Values(TickCase{"Sixty", 1.0 / 60.0, 20, 1}, TickCase{"Thirty", 1.0 / 30.0, 20, 1},
                                           TickCase{"FortyFive", 1.0 / 45.0, 20, 1},
                                           TickCase{"Four", 0.25, 20, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickClockPauseTest, StandsStillWhileTheTimeScaleIsZero) {
  TestApp app;
  GameObject* g = GameObject::Create("ticker");
  auto* t = g->AddComponent<Ticker>();
  app.frames(1);
  t->StartCoroutine(t->Count(0.1f));
  app.seconds(0.5);
  const int before = t->ticks;
  Time::setTimeScale(0);
  app.seconds(1);
  EXPECT_EQ(t->ticks, before);
  Time::setTimeScale(1);
  app.seconds(0.5);
  EXPECT_NEAR(t->ticks, 10, 1);
}

}  // namespace
}  // namespace gs
