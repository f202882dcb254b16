/*
 * Checks the rules that decide when an ad may be shown or loaded. The table-driven part plays
 * whole sessions against one AdPacing object, so an allowed step shapes the verdicts after it. The
 * two tests at the end ask about loading and about the next allowed time directly. Time is passed
 * in as plain seconds, so no test waits.
 */
#include <gtest/gtest.h>

#include "adapters/ads/AdPacing.h"

namespace gs {
namespace {

using V = AdPacing::Verdict;

// One step of a session: at `t`, the player has finished `plays` levels and this is launch
// `launch`; `kind` is asked for. `show` records it as opened when it is allowed.
struct Step {
  double t;
  PacedKind kind;
  int plays, launch;
  V expect;
};

// A named session: the settings to pace by, then its steps in time order. Empty braces for the
// settings mean the defaults.
struct SessionCase {
  const char* name;
  AdPacingSettings settings;
  std::vector<Step> steps;
};

class PacingSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PacingSession, AnswersEachRequestAsTheRulesSay) {
  const SessionCase& c = GetParam();
  AdPacing p(c.settings);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& s = c.steps[i];
    p.SetPlaysFinished(s.plays);
    p.SetLaunches(s.launch);
    const V got = p.MayShow(s.kind, s.t);
    EXPECT_EQ(got, s.expect) << "step " << i << " at " << s.t << " s (" << PacedKindName(s.kind)
                             << "): " << AdPacing::VerdictName(got);
    // Only an allowed ad is recorded. A refused one must not start a gap or fill the window for
    // later steps.
    if (got == V::Allowed) p.Opened(s.kind, s.t);
  }
}

constexpr auto I = PacedKind::Interstitial, A = PacedKind::AppOpen, R = PacedKind::Rewarded, H = PacedKind::House;

AdPacingSettings Unpaced() {
  AdPacingSettings s;
  s.on = false;
  return s;
}

// Small round limits, so that the gap (10 s) and the window (two in 100 s) can be told apart in a
// session.
AdPacingSettings TwoPerWindow() {
  AdPacingSettings s;
  s.minGap = 10;
  s.interstitialsPerWindow = 2;
  s.window = 100;
  return s;
}

// The times sit on the edges of the rules. With default settings an ad opens at 97.5: 187.4 is
// 89.9 s later and refused, 187.5 is exactly 90 s later and allowed. A rewarded ad passes inside a
// gap, as at 200, yet starts one for the others, as at 7. In the window session the request at 20
// has its 10 s gap behind it, so only the cap of two can refuse it.
const SessionCase kSessions[] = {
    {"NothingBeforeTheFirstPlayThenTheGap",
     {},
     {{5, I, 0, 9, V::FirstPlay},
      {6, H, 0, 9, V::FirstPlay},
      {7, R, 0, 9, V::Allowed},  // the player asked for it
      {60, I, 1, 9, V::Gap},     // 53 s after the rewarded one
      {97.5, I, 1, 9, V::Allowed},
      {100, A, 1, 9, V::Gap},
      {150, H, 1, 9, V::Gap},
      {187.4, I, 1, 9, V::Gap},
      {187.5, H, 1, 9, V::Allowed},
      {200, R, 1, 9, V::Allowed}}},
    {"AppOpenWaitsForTheFourthLaunch",
     {},
     {{1, A, 5, 1, V::Launches}, {2, A, 5, 3, V::Launches}, {3, A, 5, 4, V::Allowed}, {50, A, 5, 4, V::Gap}}},
    {"TheWindowCapsInterstitialsOnly",
     TwoPerWindow(),
     {{0, I, 1, 1, V::Allowed},
      {10, I, 1, 1, V::Allowed},
      {20, I, 1, 1, V::Window},
      {30, H, 1, 1, V::Allowed},  // the promotion is not an interstitial
      {40, R, 1, 1, V::Allowed},
      {99, I, 1, 1, V::Window},
      {100, I, 1, 1, V::Allowed}}},  // the first one has left the window
    {"UnpacedServesEverything",
     Unpaced(),
     {{0, A, 0, 1, V::Allowed}, {0.5, I, 0, 1, V::Allowed}, {1, I, 0, 1, V::Allowed}, {1, H, 0, 1, V::Allowed}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(AdPacing, PacingSession, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdPacing, LoadsAskOnlyWhatTheNextMinutesCannotChange) {
  AdPacing p;
  p.SetLaunches(2);
  EXPECT_EQ(p.MayLoad(PacedKind::Interstitial), V::FirstPlay);
  EXPECT_EQ(p.MayLoad(PacedKind::Rewarded), V::Allowed);
  p.SetPlaysFinished(1);
  // A show at 10 starts a gap, which would refuse another show soon after but must not hold back a
  // load.
  p.Opened(PacedKind::Interstitial, 10);
  EXPECT_EQ(p.MayLoad(PacedKind::Interstitial), V::Allowed) << "the gap is the show's question";
  EXPECT_EQ(p.MayLoad(PacedKind::AppOpen), V::Launches);
  p.SetPlaysFinished(0);
  EXPECT_EQ(p.playsFinished(), 1) << "a finished play is never taken back";
}

TEST(AdPacing, NextAllowedIsTheLaterOfTheGapAndTheWindow) {
  AdPacing p(TwoPerWindow());
  EXPECT_DOUBLE_EQ(p.nextAllowed(3), 3) << "nothing shown yet: now";
  p.Opened(PacedKind::Interstitial, 0);
  EXPECT_DOUBLE_EQ(p.nextAllowed(3), 10) << "the gap";
  p.Opened(PacedKind::Interstitial, 50);
  EXPECT_EQ(p.interstitialsInWindow(55), 2);
  // The shows at 0 and 50 fill the window. The gap ends at 60, but a place frees up only at 100,
  // and the later time wins.
  EXPECT_DOUBLE_EQ(p.nextAllowed(55), 100) << "the first leaves the window at 100";
  EXPECT_EQ(p.interstitialsInWindow(100), 1);
  // Only the show at 50 still counts and its gap is over, so the answer is the time asked about.
  EXPECT_DOUBLE_EQ(p.nextAllowed(100), 100);
  AdPacingSettings none;
  none.interstitialsPerWindow = 0;
  EXPECT_LT(AdPacing(none).nextAllowed(0), 0) << "a cap of none: never";
}

}  // namespace
}  // namespace gs
