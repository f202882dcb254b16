/*
 * Plays tweens on one panel and checks fade, slide and scale at chosen moments, along with
 * completion, looping and game pause. Time moves only when a test runs the app for some seconds,
 * so each expected value follows from elapsed time over duration. The helper starts a tween as
 * soon as it returns; a test that then changes the end points calls Restart to begin again with
 * them.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTween.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class UiTweenTest : public test::IoTest {
 protected:
  UiTweenTest() {
    canvas = ui::CreateCanvas("c");
    glow = ui::AddPanel(canvas, "Glow", ui::Place::Centre({}, {100, 100}), Color::yellow());
  }
  // The object is inactive while the fields are set, so the tween first starts on SetActive(true),
  // with its kind, duration and ease already in place instead of the defaults.
  UiTween* Tween(UiTween::Kind kind, float duration, UiTween::Ease ease = UiTween::Ease::Linear) {
    glow->gameObject()->SetActive(false);
    UiTween* t = glow->gameObject()->AddComponent<UiTween>();
    t->kind = kind;
    t->duration = duration;
    t->ease = ease;
    glow->gameObject()->SetActive(true);
    return t;
  }
  GameObject* canvas;
  Image* glow;
};

TEST_F(UiTweenTest, FadeRunsFromStartToEndAndReportsCompletion) {
  // The group is added before the tween starts, so the fade drives its alpha; without a group the
  // fade changes the graphic's own colour.
  CanvasGroup* g = glow->gameObject()->AddComponent<CanvasGroup>();
  UiTween* t = Tween(UiTween::Kind::Fade, 1.0f);
  int done = 0;
  t->onComplete.Subscribe([&] { ++done; });
  EXPECT_FLOAT_EQ(g->alpha(), 0.0f) << "the start value applies at once";
  app.seconds(0.5);
  EXPECT_NEAR(g->alpha(), 0.5f, 1e-3);
  app.seconds(0.5);
  EXPECT_FLOAT_EQ(g->alpha(), 1.0f);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(done, 1);
  // More time after the end must not report completion a second time.
  app.seconds(0.5);
  EXPECT_EQ(done, 1);
}

TEST_F(UiTweenTest, RestartGoesBackToTheBeginning) {
  UiTween* t = Tween(UiTween::Kind::Slide, 1.0f);
  t->fromPosition = {0, 0};
  t->toPosition = {100, 50};
  t->Restart();
  RectTransform* rt = glow->GetComponent<RectTransform>();
  // Linear: 0.75 of the way from 0 to 100 is 75. After the restart, 0.25 of the way to 50 is 12.5.
  app.seconds(0.75);
  EXPECT_NEAR(rt->anchoredPosition.x, 75, 0.1);
  t->Restart();
  EXPECT_EQ(rt->anchoredPosition, (Vector2{0, 0}));
  app.seconds(0.25);
  EXPECT_NEAR(rt->anchoredPosition.y, 12.5f, 0.1);
}

TEST_F(UiTweenTest, ScalePulseGoesOutAndBackAndRepeats) {
  UiTween* t = Tween(UiTween::Kind::ScalePulse, 1.0f);
  t->loop = UiTween::Loop::Repeat;
  // Set while the tween is already playing, and it takes effect without a restart.
  t->toScale = {1.5f, 1.5f, 1};
  // One duration covers the way out and back, so the peak of 1.5 comes at 0.5 s. A quarter into
  // the second pass the scale is halfway out: 1 + 0.5 / 2 = 1.25.
  app.seconds(0.5);
  EXPECT_NEAR(glow->transform().localScale().x, 1.5f, 1e-2) << "the peak at half time";
  app.seconds(0.5);
  EXPECT_NEAR(glow->transform().localScale().x, 1.0f, 1e-2);
  app.seconds(0.25);
  EXPECT_NEAR(glow->transform().localScale().x, 1.25f, 1e-2) << "and again";
  EXPECT_TRUE(t->isPlaying());
}

TEST_F(UiTweenTest, RealTimeTweensRunWhileTheGameIsPausedAndScaledOnesDoNot) {
  UiTween* t = Tween(UiTween::Kind::Fade, 1.0f);
  // With game time stopped the fade still reaches 0.5, so a tween runs on real time unless
  // ignoreTimeScale is turned off.
  Time::setTimeScale(0);
  app.seconds(0.5);
  EXPECT_NEAR(glow->color.a, 0.5f, 1e-2) << "no CanvasGroup: the graphic's alpha fades";
  t->ignoreTimeScale = false;
  // Restart puts the alpha back to 0, and since scaled time does not advance it must stay there.
  t->Restart();
  app.seconds(0.5);
  EXPECT_FLOAT_EQ(glow->color.a, 0.0f);
}

TEST_F(UiTweenTest, EasingsStartAtZeroAndEndAtOne) {
  using E = UiTween::Ease;
  // Each curve has to meet both ends, or a tween would jump at its start or stop short of its
  // target.
  for (E e : {E::Linear, E::InQuad, E::OutQuad, E::InOutQuad, E::OutBack, E::InOutSine}) {
    EXPECT_NEAR(UiTween::Evaluate(e, 0), 0, 1e-5);
    EXPECT_NEAR(UiTween::Evaluate(e, 1), 1, 1e-5);
  }
  EXPECT_LT(UiTween::Evaluate(E::InQuad, 0.5f), 0.5f);
  EXPECT_GT(UiTween::Evaluate(E::OutBack, 0.8f), 1.0f) << "overshoots";
}

}  // namespace
}  // namespace gs
