/*
 * Watches a civilian walk and turn over simulated time, and checks that it resumes turning after
 * being switched off and on. Walker assembles it inactive and sets its speed before activation.
 * TurnGaps then steps the app and turns changes of rotation into intervals.
 */
#include <gtest/gtest.h>

#include "opponents/OpponentFixture.h"
#include "opponents/npcController.h"

namespace gs::test {
namespace {

class NpcControllerTest : public OpponentFixture {
 protected:
  npcController* Walker(float speed = 2) {
    GameObject* g = GameObject::Create("Walker", nullptr, false);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setFreezeRotation(true);
    g->AddComponent<BoxCollider>();
    auto* w = g->AddComponent<npcController>();
    w->_playerSpeed = speed;
    g->SetActive(true);
    return w;
  }
  // Compares the rotation once per frame, so a gap is accurate to about 1/60 s, which the 0.02 s
  // tolerance covers. The first gap runs from the call, not from a turn.
  std::vector<float> TurnGaps(npcController* w, int frames) {
    std::vector<float> gaps;
    Quaternion last = w->transform().rotation();
    float lastTime = static_cast<float>(Time::time());
    for (int f = 0; f < frames; ++f) {
      app.frames(1);
      if (w->transform().rotation() != last) {
        gaps.push_back(static_cast<float>(Time::time()) - lastTime);
        lastTime = static_cast<float>(Time::time());
        last = w->transform().rotation();
      }
    }
    return gaps;
  }
};

TEST_F(NpcControllerTest, WalksAtItsSpeedWhateverTheGameAndTurnsEveryOneToTwoAndAHalfSeconds) {
  npcController* w = Walker(2.5f);
  app.frames(2);
  EXPECT_NEAR(w->_rb->velocity().magnitude(), 2.5f, 1e-3) << "even with the game stopped";
  std::vector<float> gaps = TurnGaps(w, 60 * 30);
  gaps.erase(gaps.begin());  // from the first frame
  // In 30 s, gaps of at most 2.5 s give about 12 turns, or 11 after the first is dropped.
  ASSERT_GE(gaps.size(), 10u);
  for (float g : gaps) {
    EXPECT_GE(g, 1.0f - 0.02f);
    EXPECT_LE(g, 2.5f + 0.02f);
  }
  EXPECT_NEAR(Vector3::Dot(w->_rb->velocity().normalized(), w->transform().forward()), 1, 1e-3);
}

TEST_F(NpcControllerTest, ACivilianHandedOutAgainKeepsTurning) {
  npcController* w = Walker();
  app.frames(2);
  w->gameObject()->SetActive(false);  // eaten
  app.seconds(1);
  w->gameObject()->SetActive(true);  // the pool's turn came round
  // Six seconds leave room for two turns even at the longest gap.
  EXPECT_GE(TurnGaps(w, 60 * 6).size(), 2u);
}

}  // namespace
}  // namespace gs::test
