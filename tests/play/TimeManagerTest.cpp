/*
 * Checks the level countdown: its two display texts, the moment it runs out, the glow counter and
 * the opening 3-2-1-GO. The tests set `_totalTime` and `_timeStart` directly and step the clock.
 * Counting goes on only while `_timeStart` is on, and the timer switches it off itself when time
 * is up.
 */
#include "play/PlayFixture.h"

namespace gs {
namespace {

class TimeManagerTest : public test::PlayFixture {};

TEST_F(TimeManagerTest, DisplayFormats) {
  Activate();
  struct Case {
    float total;
    const char* mm;
    const char* ss;
  };
  // Fractions are cut off, not rounded: 125.7 s shows 02 and 05, and 59.99 s stays at 00 and 59.
  const Case cases[] = {{125.7f, "02", "05"}, {754, "12", "34"}, {600, "10", "00"}, {59.99f, "00", "59"}, {0, "00", "00"}};
  for (const Case& c : cases) {
    timer->_totalTime = c.total;
    timer->UpdateTime();
    EXPECT_EQ(text(timer->mmText), c.mm) << c.total;
    EXPECT_EQ(text(timer->ssText), c.ss) << c.total;
  }
}

TEST_F(TimeManagerTest, TimeOutInTheSameFrameAsTheLastTick) {
  Activate();
  app.frames(1);
  timer->_totalTime = 0.3f;
  timer->_timeStart = true;
  // A single frame of 0.5 s overshoots the 0.3 s left, and the display must still stop at zero.
  app.Frame(0.5);
  EXPECT_EQ(text(timer->mmText), "00");
  EXPECT_EQ(text(timer->ssText), "00");
  EXPECT_FALSE(timer->_timeStart) << "the offer is requested on the same frame";
  EXPECT_FALSE(gm->_canmove);
}

TEST_F(TimeManagerTest, StartingAtZeroRequestsTheOfferWithoutTouchingTheDisplay) {
  Activate();
  app.frames(1);
  timer->mmText->text = "untouched";
  timer->_totalTime = 0;
  timer->_timeStart = true;
  app.frames(1);
  EXPECT_FALSE(timer->_timeStart);
  EXPECT_EQ(text(timer->mmText), "untouched");
}

// 59 s are counted, the 30 s pause adds nothing, and 1.5 s more bring the sum to about 60.5. The
// counter starts again at 60, which leaves roughly half a second.
TEST_F(TimeManagerTest, GlowPulsesPerSixtySecondsOfCountedTimeOnly) {
  Activate();
  app.frames(1);
  timer->_totalTime = 500;
  timer->_timeStart = true;
  app.seconds(59);
  EXPECT_GT(timer->deductedTime(), 58.0f);
  timer->_timeStart = false;  // paused: nothing counts
  app.seconds(30);
  EXPECT_LT(timer->deductedTime(), 59.5f);
  timer->_timeStart = true;
  app.seconds(1.5);
  EXPECT_LT(timer->deductedTime(), 1.0f) << "the pulse reset the counter after 60 s of counted time";
}

TEST_F(TimeManagerTest, StartCountdownShowsThreeTwoOneGo) {
  timer->_startTimerText = MakeText("start");
  Activate();
  timer->startTime();
  std::vector<std::string> seen;
  // Looks at the text on each frame and notes it only when it is visible and has changed. The loop
  // gives up after 5 s if the countdown fails to start.
  for (int f = 0; f < 60 * 5 && !timer->_timeStart; ++f) {
    app.frames(1);
    if (timer->_startTimerText->gameObject()->activeSelf() &&
        (seen.empty() || seen.back() != timer->_startTimerText->text))
      seen.push_back(timer->_startTimerText->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO"}));
  EXPECT_TRUE(timer->_timeStart);
  EXPECT_NEAR(Time::time(), 4.0, 0.1);
}

}  // namespace
}  // namespace gs
