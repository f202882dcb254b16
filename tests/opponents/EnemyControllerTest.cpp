/*
 * Checks how a rival walks, turns, bites and recoils by setting the game and countdown state,
 * handing contacts to its trigger and stepping time. A contact sets `eating`, the hit volume comes
 * on 0.25 s later, and both are off again by half a second; buildings and tanks also set
 * `pushing`, which holds back the walk for 0.1 s. A rival looks up its components on its first
 * frame, so tests step at least one frame before expecting it to react. Loops over cases destroy
 * their rival before the next is made at the same spot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "opponents/EnemyController.h"
#include "opponents/OpponentFixture.h"

namespace gs::test {
namespace {

class EnemyControllerTest : public OpponentFixture {
 protected:
  EnemyController* Rival(int level = 2, float speed = 3) {
    return MakeRival<EnemyController>(level, {60, 0, 60}, speed);
  }
  // Drops the vertical part, so that falling or settling on the ground does not count towards the
  // walking speed.
  Vector3 Flat(Vector3 v) const { return {v.x, 0, v.z}; }
  bool Biting(EnemyController* r) const { return r->eating; }
};

// The level factor: level 1 at `_speed`, level 3 at 1.5 ×, level 5 at 2 ×.
TEST_F(EnemyControllerTest, WalksStraightAheadFasterWithEachLevel) {
  struct Case {
    int level;
    float factor;
  };
  // With `_speed` 4 the expected speeds are 4, 6 and 8: each level above the first adds a quarter
  // of the base speed.
  for (Case c : {Case{1, 1.0f}, Case{3, 1.5f}, Case{5, 2.0f}}) {
    SCOPED_TRACE(c.level);
    EnemyController* r = Rival(c.level, 4);
    Run();
    app.frames(2);
    const Vector3 v = r->_rb->velocity();
    EXPECT_NEAR(Flat(v).magnitude(), 4 * c.factor, 1e-3);
    EXPECT_NEAR(Vector3::Dot(Flat(v).normalized(), Flat(r->transform().forward())), 1, 1e-4) << "along its forward";
    EXPECT_TRUE(r->_anim->GetBool("Walking"));
    Destroy(r->gameObject());
  }
}

TEST_F(EnemyControllerTest, FreezesWhileTheGameOrTheCountdownStopsAndWalksOnAfter) {
  // `Run()` has not been called yet, so the first frames show the rival held by the countdown
  // rather than by a later stop.
  EnemyController* r = Rival(2);
  app.frames(2);
  EXPECT_TRUE(r->_rb->isKinematic()) << "frozen during the start countdown";
  EXPECT_FALSE(r->_anim->GetBool("Walking"));
  Run();
  app.frames(2);
  const Vector3 walking = r->_rb->velocity();
  EXPECT_FALSE(r->_rb->isKinematic());
  EXPECT_GT(walking.magnitude(), 1);
  // Stops the countdown alone while the game still counts as running, so this one flag has to be
  // enough to freeze the rival. The heading must survive the stop, as the last check compares it
  // with the one from before.
  timer->_timeStart = false;  // the extra-life panel
  app.frames(1);
  EXPECT_TRUE(r->_rb->isKinematic());
  EXPECT_EQ(r->_rb->velocity(), Vector3{});
  EXPECT_FALSE(r->_anim->GetBool("Walking"));
  timer->_timeStart = true;
  app.frames(2);
  EXPECT_FALSE(r->_rb->isKinematic());
  EXPECT_NEAR(Vector3::Dot(r->_rb->velocity().normalized(), walking.normalized()), 1, 1e-3) << "in its last heading";
}

// Turns come 1.5 to 5 s apart, only after waits that began while the game ran, and only
// about the vertical axis.
TEST_F(EnemyControllerTest, TurnsToARandomHeadingEveryOneAndAHalfToFiveSeconds) {
  EnemyController* r = Rival(1);
  app.frames(1);
  // Waits that begin while the game is stopped end without a turn.
  Quaternion before = r->transform().rotation();
  // 12 s is longer than two of the longest 5 s waits, so several waits both begin and end while
  // the game is stopped.
  app.seconds(12);
  EXPECT_EQ(r->transform().rotation(), before);
  Run();
  std::vector<float> turns;
  before = r->transform().rotation();
  // 4800 frames are 80 s at 60 frames a second. Even with waits of 5 s that makes 80 / 5 = 16
  // turns, the least number asked for below.
  for (int f = 0; f < 60 * 80; ++f) {
    app.frames(1);
    if (r->transform().rotation() != before) {
      turns.push_back(static_cast<float>(Time::time()));
      before = r->transform().rotation();
      EXPECT_NEAR(r->transform().forward().y, 0, 1e-4) << "the point is at its own height";
    }
  }
  ASSERT_GE(turns.size(), 16u);
  float shortest = 99, longest = 0;
  // Measures from one turn to the next, which leaves out the time before the first turn: that wait
  // may have begun while the game was stopped. The 0.02 s of slack below covers one frame of 1/60
  // s.
  for (size_t i = 1; i < turns.size(); ++i) {
    shortest = std::min(shortest, turns[i] - turns[i - 1]);
    longest = std::max(longest, turns[i] - turns[i - 1]);
  }
  EXPECT_GE(shortest, 1.5f - 0.02f);
  EXPECT_LE(longest, 5.0f + 0.02f);
  EXPECT_LT(shortest, 2.5f) << "the waits spread over the range";
  EXPECT_GT(longest, 4.0f);
}

TEST_F(EnemyControllerTest, BitesOnlySmallerFightersAndOnlyWhileActive) {
  struct Case {
    const char* tag;
    int otherLevel;
    bool bites;
  };
  // The rival is level 3, so level 2 is bitten while level 3 is not: an equal is no prey. The tag
  // makes no difference between fighters.
  const Case cases[] = {{"Player", 2, true}, {"Enemy", 2, true}, {"Player", 3, false}, {"Enemy", 3, false},
                        {"Player", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " level " + std::to_string(c.otherLevel));
    EnemyController* r = Rival(3);
    Collider* other = Touching(c.tag, c.otherLevel);
    app.frames(1);
    r->gameObject()->SendTriggerEnter(*other);
    EXPECT_FALSE(Biting(r)) << "not while the countdown has not started";
    Run();
    r->gameObject()->SendTriggerEnter(*other);
    EXPECT_EQ(Biting(r), c.bites);
    app.seconds(0.3);
    EXPECT_EQ(r->_hitBox->activeSelf(), c.bites) << "the hit volume is on from 0.25 s";
    app.seconds(0.3);
    EXPECT_FALSE(r->_hitBox->activeSelf());
    EXPECT_FALSE(Biting(r));
    // Stops the game again, because each case starts by checking that a contact is ignored before
    // the run begins.
    Run(false);
    Destroy(r->gameObject());
    Destroy(other->gameObject());
  }
}

TEST_F(EnemyControllerTest, CityObjectsAreBittenOncePerBiteAndBuildingsAndTanksThrowItBack) {
  struct Case {
    const char* tag;
    bool recoil;
  };
  const Case cases[] = {{"Buildings", true}, {"Tank", true},          {"Pickups", false}, {"Cars", false},
                        {"Bikes", false},    {"SmallObjects", false}, {"Helicopter", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EnemyController* r = Rival(2);
    Collider* thing = Touching(c.tag);
    Collider* second = Touching(c.tag);
    Run();
    app.frames(2);
    const Vector3 forward = r->transform().forward();
    r->gameObject()->SendTriggerEnter(*thing);
    EXPECT_TRUE(Biting(r));
    EXPECT_EQ(r->pushing, c.recoil);
    if (c.recoil) {
      // The change in velocity is the impulse over the mass: 2000 / 1000 = 2 units a second
      // against the forward direction. It is read before any step, while the walk has not yet set
      // a velocity of its own.
      EXPECT_NEAR(Vector3::Dot(r->_rb->velocity(), forward), -EnemyController::kPushImpulse / 1000, 1e-3)
          << "an impulse of 2000 straight back";
      app.frames(3);  // the recoil's 0.1 s: the velocity is the impulse's, not the walk's
      EXPECT_LT(Vector3::Dot(r->_rb->velocity(), forward), 0);
      app.seconds(0.1);
      EXPECT_FALSE(r->pushing);
      EXPECT_GT(Vector3::Dot(r->_rb->velocity(), forward), 0) << "walking again";
    }
    // A second object touched during the bite starts neither a bite nor a recoil.
    r->gameObject()->SendTriggerEnter(*second);
    EXPECT_FALSE(r->pushing);
    // Lets the bite end before the rival is destroyed, and shows that the second contact did not
    // prolong it.
    app.seconds(0.5);
    EXPECT_FALSE(Biting(r));
    Run(false);
    Destroy(r->gameObject());
  }
}

// The building's bite starts at 0 s and arms the volume at 0.25 s; the fighter's starts at 0.15 s
// and would arm it at 0.40 s. At 0.30 s the volume is on from the first bite, and at 0.50 s that
// bite's end has switched it off for both, 0.15 s before the second would have ended.
TEST_F(EnemyControllerTest, SmallerFightersAreBittenEvenDuringABite) {
  EnemyController* r = Rival(3);
  Collider* building = Touching("Buildings");
  Collider* small = Touching("Player", 1);
  Run();
  app.frames(1);
  r->gameObject()->SendTriggerEnter(*building);
  app.seconds(0.15);
  r->gameObject()->SendTriggerEnter(*small);
  app.seconds(0.15);
  EXPECT_TRUE(r->_hitBox->activeSelf());
  app.seconds(0.2);
  EXPECT_FALSE(r->_hitBox->activeSelf()) << "the first bite to end switches the volume off";
  EXPECT_FALSE(Biting(r));
}

// Faults mended: a contact or step before the rival's first frame found nothing to read.
TEST_F(EnemyControllerTest, AContactBeforeItsFirstFrameDoesNothing) {
  Run();
  EnemyController* r = Rival(3);
  Collider* small = Touching("Player", 1);
  EXPECT_FALSE(r->_xpAnimal) << "not looked up yet";
  r->gameObject()->SendTriggerEnter(*small);
  // Called by hand, since stepping a frame would also let the rival look up its components. The
  // same contact is repeated after one frame, which shows that only the missing lookup held it
  // back.
  r->FixedUpdate();
  EXPECT_FALSE(Biting(r));
  app.frames(1);
  r->gameObject()->SendTriggerEnter(*small);
  EXPECT_TRUE(Biting(r));

  GameObject* bare = GameObject::Create("Bare");
  bare->setTag("Enemy");
  // Frames do pass here, but the lookup finds nothing, so a contact must be ignored for good and
  // not just until the first frame.
  auto* lonely = bare->AddComponent<EnemyController>();  // no body, no statistics
  app.frames(2);
  lonely->gameObject()->SendTriggerEnter(*small);
  EXPECT_FALSE(lonely->eating);
}

TEST_F(EnemyControllerTest, ABiteRunningWhenTheRivalDiesDoesNotArmItsHitVolume) {
  EnemyController* r = Rival(3);
  Collider* car = Touching("Cars");
  Run();
  app.frames(1);
  r->gameObject()->SendTriggerEnter(*car);
  // The rival dies right after contact, before the 0.25 s at which the volume would come on.
  // `eating` must still clear, and the object stays active long enough for its death animation
  // before it is switched off.
  r->_xpAnimal->DieFun();
  app.seconds(0.3);
  EXPECT_FALSE(r->_hitBox->activeSelf());
  app.seconds(0.3);
  EXPECT_FALSE(Biting(r));
  EXPECT_TRUE(r->_anim->GetBool("Death")) << "the death sets the rival's own animator";
  app.seconds(4);
  EXPECT_FALSE(r->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gs::test
