/*
 * Checks how a target takes damage, staggers, falls and comes to rest. hit() takes 10 points and
 * multyhit() takes 1, but neither ends the target by itself: a following frame sees life at or
 * below zero and clears alive, which is why the tests run a frame before reading it. The fall
 * depends on which way the target faces from the player, so without an active player no target
 * falls.
 */
#include "showcase/enemy.h"

#include "engine/physics/Collider.h"
#include "scenes/game/showcase/ArenaFixture.h"

namespace gs {
namespace {

using Arena = test::ArenaTest;

// Name of the animation state playing on one animator layer.
std::string_view StateOn(enemy* e, int layer) { return e->anim->GetCurrentAnimatorStateInfo(layer).name; }

TEST_F(Arena, ATargetOfTwentyFivePointsFallsAfterThreeShotsOrTwentyFiveRapidFrames) {
  struct Case {
    const char* how;
    int calls;
    bool single;
  };
  // The cases sit on both sides of the limit: from 25 points, two shots leave 5 and three leave
  // -5, while 24 rapid frames leave 1 and 25 leave exactly 0, which counts as fallen.
  const Case cases[] = {{"two shots", 2, true}, {"three shots", 3, true}, {"24 frames", 24, false}, {"25 frames", 25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Loading the scene again gives each case a fresh target with full life.
    Open(SceneIndex::RobotDemo);
    frame();
    enemy* e = Target(1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->life, 25);
    for (int i = 0; i < c.calls; ++i) c.single ? e->hit() : e->multyhit();
    frame();
    const bool falls = (c.single ? 10 : 1) * c.calls >= 25;
    EXPECT_EQ(e->alive, !falls);
  }
}

TEST_F(Arena, HitInTheBackItFallsForwardAndFromTheFrontBackward) {
  enemy* front = Target(1);  // faces the player
  enemy* away = Target(5);   // turned away from the player
  ASSERT_TRUE(front && away);
  frame();
  EXPECT_FALSE(front->lookaway);
  EXPECT_TRUE(away->lookaway);
  // Exactly one shot's worth, so a single hit() brings both to 0.
  front->life = away->life = 10;
  front->hit();
  away->hit();
  frame();
  EXPECT_FALSE(front->alive);
  EXPECT_FALSE(away->alive);
  EXPECT_EQ(StateOn(front, 0), "diebackwards");
  EXPECT_EQ(StateOn(away, 0), "dieforward");
  EXPECT_LT(Quaternion::Angle(away->transform().rotation(), robot->transform().rotation()), 1.0f)
      << "a target falling forward takes the player's heading";
  app.seconds(0.1);
  // Pushed away from the player either way: forward for the one facing away, back for the other.
  const Vector3 p = robot->transform().position();
  // A positive dot product means the velocity has a part pointing from the player towards the
  // target, whichever way the target faces.
  EXPECT_GT(Vector3::Dot(front->rigid->velocity(), front->transform().position() - p), 0);
  EXPECT_GT(Vector3::Dot(away->rigid->velocity(), away->transform().position() - p), 0);
}

TEST_F(Arena, AHitPlaysOnTheLayerOfWhatTheTargetHoldsAndNeverBelowTheBase) {
  struct Case {
    int weapon;
    int layer;
  };
  // The pairs fit a layer of weapon - 1 held at 0 or above: weapon 2 plays on layer 1, while
  // weapon 0 must not ask for layer -1.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.weapon);
    Open(SceneIndex::RobotDemo);
    frame();
    enemy* e = Target(1);
    e->weapon = c.weapon;
    // Cleared so that the error count covers this one hit and not the loading of the scene.
    app.log().clear();
    e->hit();
    EXPECT_EQ(StateOn(e, c.layer), "hitbackwards");
    EXPECT_EQ(e->life, 15);
    EXPECT_EQ(app.log().count("ERROR"), 0) << app.log().lines().front();
  }
}

TEST_F(Arena, RapidFireStaggersForATenthOfASecond) {
  enemy* e = Target(1);
  e->multyhit();
  EXPECT_TRUE(e->hited);
  EXPECT_TRUE(e->anim->GetBool("hit"));
  EXPECT_EQ(e->life, 24);
  frame();
  EXPECT_EQ(StateOn(e, 0), "Stagger");
  app.seconds(0.15);
  EXPECT_FALSE(e->hited);
  EXPECT_FALSE(e->anim->GetBool("hit"));
  EXPECT_TRUE(e->alive);
}

TEST_F(Arena, AFallenTargetComesToRestAndStaysOnTheFloor) {
  enemy* e = Target(1);
  e->life = 0;
  frame();
  ASSERT_FALSE(e->alive);
  // The wait is capped at 600 frames so that a target that never settles fails the test instead of
  // hanging it.
  for (int i = 0; i < 600 && !e->resting(); ++i) frame();
  ASSERT_TRUE(e->resting()) << "no rest within 10 s";
  // At rest the collider is off, so nothing of its own holds the body up against the floor; the
  // two seconds that follow show that it does not sink all the same.
  EXPECT_FALSE(e->GetComponent<Collider>()->enabled());
  const float y = e->transform().position().y;
  app.seconds(2.0);
  EXPECT_NEAR(e->transform().position().y, y, 0.01f);
  EXPECT_GT(y, -0.1f);
  e->hit();
  e->multyhit();
  EXPECT_LE(e->life, 0) << "the dead take no more hits";
}

// Without an object tagged "Player" the targets stand idle instead of failing.
using NoPlayer = test::ShowcaseTest;
TEST_F(NoPlayer, TargetsStandIdleUntilOneAppears) {
  Open(SceneIndex::RobotDemo);
  GameObject* player = GameObject::Find("PLAYER");
  // Switched off before the first frame, so the targets start with no player to find.
  player->SetActive(false);
  frame();
  GameObject* g = GameObject::Find("Target 1");
  enemy* e = g->GetComponent<enemy>();
  // Life is already spent here, yet the target must stay alive for as long as there is no player
  // to fall away from.
  e->life = 0;
  e->multyhit();
  e->hit();
  app.seconds(0.5);
  EXPECT_TRUE(e->alive);
  player->SetActive(true);
  // Two frames are allowed for the target to notice the player and then act on the life it had
  // already lost.
  frame();
  frame();
  EXPECT_FALSE(e->alive);
}

}  // namespace
}  // namespace gs
