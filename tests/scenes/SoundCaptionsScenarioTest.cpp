/*
 * Checks the captions that stand in for sounds, in a running level. A table pairs each cue with a
 * function that brings it about in play, and two tests walk that table, once with captions on and
 * once with them off. The third raises cues directly to check which caption gives way to which.
 * The fixture first clears the level of other causes, and the tests wait out the last caption
 * before the next cue, since a caption still up could hide or hold back a new one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameOptions.h"
#include "core/SoundCues.h"
#include "creature/CooldownButton.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "opponents/Kel_ObjectPooler.h"
#include "play/GameManager.h"
#include "play/SoundCaptions.h"
#include "play/TimeManager.h"
#include "play/health.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// One row of the table: the name labels a failure, and the cue is the one expected once the cause
// has run.
struct Cue {
  const char* name;
  SoundCue cue;
  std::function<void(TestApp&)> cause;  // what happens in play
};

// Null when there is no current player or it has no health. The causes use the result unchecked
// and rely on the fixture having asserted it.
health* PlayerHealth() {
  GameObject* p = GameManager::Instance->CurrentPlayer.get();
  return p ? p->GetComponent<health>() : nullptr;
}

// A cause only changes the state of play and leaves the cue to the game. The last one puts the
// clock 0.2 s above the running-out mark, so the mark is crossed within the 0.5 s that the tests
// wait.
const Cue kCues[] = {
    {"a hit", SoundCue::Hit,
     [](TestApp& app) {
       // Full health first, so that losing 5 points is just a hit, whatever the earlier cases left
       // behind.
       PlayerHealth()->_currenthealth = PlayerHealth()->_totalhealth;
       app.frames(1);
       PlayerHealth()->TakeDamageWithMeteor(5);
     }},
    {"low health", SoundCue::LowHealth,
     [](TestApp& app) {
       health* h = PlayerHealth();
       // Set to half, given a frame, then struck for a quarter of the total: out of 100 that is 50
       // and then 25. The drop into low health therefore comes from a blow, as in play.
       h->_currenthealth = h->_totalhealth / 2;
       app.frames(1);
       h->TakeDamageWithMeteor(h->_totalhealth / 4);
     }},
    {"a meteor warning", SoundCue::MeteorWarning,
     [](TestApp&) {
       // Set 30 units to the side, away from the creature, as the case is about the warning and
       // not about being struck.
       const Vector3 at = GameManager::Instance->CurrentPlayer->transform().position() + Vector3{30, 0, 0};
       ASSERT_TRUE(Kel_ObjectPooler::instance->SpawnFromPool("Meteor", at, Quaternion::identity()));
     }},
    {"an ability ready", SoundCue::AbilityReady,
     [](TestApp& app) {
       CooldownButton* b = nullptr;
       // There is no early exit, so the last active button with a fill image is the one used.
       for (CooldownButton* c : GameObject::Find("HUD")->GetComponentsInChildren<CooldownButton>())
         if (c->_fill && c->gameObject()->activeInHierarchy()) b = c;
       // A failed assertion leaves only this function. The test that called it carries on and
       // makes its own checks.
       ASSERT_TRUE(b);
       b->_fill->setFillAmount(0.9f);  // part way through its refill
       b->StartCoroutine(b->Refill());
       for (int i = 0; i < 600 && b->refillingNow(); ++i) app.frames(1);
       ASSERT_FALSE(b->refillingNow());
     }},
    {"time running out", SoundCue::TimeRunningOut,
     [](TestApp&) { TimeManager::Instance->_totalTime = TimeManager::kRunningOutAt + 0.2f; }},
};

// Starts level 1 and quiets it down until the rows of the table are the only things left to raise
// a cue.
class SoundCaptionsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartPlayScene(app, {"--scene", "play", "--level", "1"});
    app.seconds(7);
    // Only what a case causes: no meteors of the driver's, nobody shooting at the creature.
    // The drop already scheduled and the shots in the air land first.
    GameManager::Instance->UseMeteor = false;
    for (const char* tag : {"Tank", "Helicopter", "Enemy"})
      for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) g->SetActive(false);
    app.seconds(12);
    // A meteor still out after the wait could strike in the middle of a case, so those are put
    // away by hand.
    Kel_ObjectPooler::instance->ForEachOut("Meteor", [](GameObject* g) { g->SetActive(false); });
    // Shots that landed during the wait may have hurt the creature, and a case must not begin with
    // its health already low.
    if (health* h = PlayerHealth()) h->_currenthealth = h->_totalhealth;
    GameObject* hud = GameObject::Find("HUD");
    captions = hud ? hud->GetComponent<SoundCaptions>() : nullptr;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them.
    ASSERT_TRUE(captions && captions->text && PlayerHealth());
    ASSERT_TRUE(GameManager::Instance->GameStart);
    Quiet();
  }
  // Until the caption of the last cue has gone.
  void Quiet() { app.seconds(captions->holdTime + 0.2); }
  TestApp app;
  SoundCaptions* captions = nullptr;
};

TEST_F(SoundCaptionsScenario, EachCueShowsItsCaptionInPlayAndItGoesAfterAWhile) {
  ASSERT_TRUE(GameOptions::values().captions) << "on by default";
  for (const Cue& c : kCues) {
    Quiet();
    ASSERT_FALSE(captions->text->gameObject()->activeSelf()) << c.name;
    // The counts add up over the whole scene, so each case compares with its own starting value.
    // Exactly one more is expected, which also catches a cue raised twice.
    const int before = captions->shownCount(c.cue);
    c.cause(app);
    app.seconds(0.5);
    EXPECT_EQ(captions->shownCount(c.cue), before + 1) << c.name;
    EXPECT_TRUE(captions->text->gameObject()->activeInHierarchy()) << c.name;
    EXPECT_EQ(captions->text->text, T(SoundCues::CaptionKey(c.cue))) << c.name;
  }
  Quiet();
  EXPECT_FALSE(captions->text->gameObject()->activeSelf()) << "a caption stays only as long as it takes to read";
}

TEST_F(SoundCaptionsScenario, SwitchedOffNoCueShowsACaption) {
  // Changes one field of a copy of the current values, which leaves the other options as they
  // were.
  GameOptions::Values off = GameOptions::values();
  off.captions = false;
  GameOptions::Change(off);
  for (const Cue& c : kCues) {
    Quiet();
    const int before = captions->shownCount(c.cue);
    c.cause(app);
    app.seconds(0.5);
    EXPECT_EQ(captions->shownCount(c.cue), before) << c.name;
    EXPECT_FALSE(captions->text->gameObject()->activeSelf()) << c.name;
  }
}

TEST_F(SoundCaptionsScenario, AMoreImportantCaptionIsNotCutShortByALesserOne) {
  captions->Show(SoundCue::MeteorWarning);
  SoundCues::Raise(SoundCue::Hit);
  EXPECT_EQ(captions->current(), SoundCue::MeteorWarning);
  EXPECT_EQ(captions->text->text, T("caption.meteor_warning"));
  // Read after the first showing, so the second strike has to add exactly one to it.
  const int strikes = captions->shownCount(SoundCue::MeteorWarning);
  SoundCues::Raise(SoundCue::MeteorWarning);  // a second strike keeps it up
  EXPECT_EQ(captions->shownCount(SoundCue::MeteorWarning), strikes + 1);
  Quiet();
  SoundCues::Raise(SoundCue::Hit);
  EXPECT_EQ(captions->current(), SoundCue::Hit) << "once it has gone, the lesser one shows";
  EXPECT_EQ(captions->text->text, T("caption.hit"));
}

}  // namespace
}  // namespace gs
