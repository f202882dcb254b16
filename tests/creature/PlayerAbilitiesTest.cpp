/*
 * Presses the fire and rage buttons on a creature in play and follows each ability from start
 * delay to stop. Both abilities share the FireBeam flag, the _canmove lock and the kinematic state
 * of the body, so the tests check that a stop hands these back as well as ending the visible
 * effect. Waits are chosen to land on either side of a delay or a drain. The later tests reach the
 * jump, throw and shield effects through animation events or direct calls.
 */
#include "creature/PlayerAbilities.h"

#include "core/Keys.h"
#include "creature/AbilityFixture.h"
#include "creature/AnimEventController.h"

namespace gs {
namespace {

class PlayerAbilitiesTest : public test::AbilityFixture {
 protected:
  void SetUp() override {
    AbilityFixture::SetUp();
    Prefs::SetInt(Keys::BeamAbility, 5);
    Prefs::SetInt(Keys::RageAbility, 5);
  }
  // Calls the button's click handler directly, so no pointer position or hit test is involved.
  void Press(CooldownButton* b) { b->_Btn->OnPointerClick(PointerEvent{}); }
  // BeamOn and BeamOff are not opposites: with just one of the two objects active both return
  // false, so either check catches a half-switched beam.
  bool BeamOn() const { return pa->fireCollider[0]->activeSelf() && pa->fireCollider[1]->activeSelf(); }
  bool BeamOff() const { return !pa->fireCollider[0]->activeSelf() && !pa->fireCollider[1]->activeSelf(); }
};

TEST_F(PlayerAbilitiesTest, TheBeamButtonStartsTheVariantTheCreatureCarries) {
  struct Row {
    bool throwAbility, jumpDestroy;
    bool beam;     // the beam objects come on
    bool boxOff;   // the creature's own box is off while it fires
  };
  // JumpDestroy alone suppresses the beam, but with ThrowAbility also set the beam still comes on.
  // The contact box goes off only for ThrowAbility without JumpDestroy.
  const Row rows[] = {{false, false, true, false}, {true, false, true, true}, {false, true, false, false},
                      {true, true, true, false}};
  Play();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "ThrowAbility " << r.throwAbility << ", JumpDestroy " << r.jumpDestroy);
    pa->ThrowAbility = r.throwAbility;
    pa->JumpDestroy = r.jumpDestroy;
    Press(fire);
    EXPECT_TRUE(PlayerController::FireBeam);
    EXPECT_FALSE(gm->_canmove);
    EXPECT_EQ(contact->enabled(), !r.boxOff);
    // Each row is checked 0.2 s after the press, before the start delay ends, at 0.6 s with the
    // ability running, and at 4.6 s after the drain. The last wait refills the button, without
    // which the next row's press could not start anything.
    app.seconds(0.2);
    EXPECT_TRUE(BeamOff()) << "nothing burns before the start delay";
    app.seconds(0.4);
    EXPECT_EQ(BeamOn(), r.beam);
    EXPECT_EQ(pa->beamRunning(), true);
    if (r.beam) {
      EXPECT_TRUE(rb->isKinematic()) << "the beam holds the creature still";
    }
    app.seconds(4.0);
    EXPECT_FALSE(fire->firingNow());
    EXPECT_TRUE(BeamOff());
    EXPECT_FALSE(PlayerController::FireBeam);
    EXPECT_TRUE(gm->_canmove);
    EXPECT_TRUE(contact->enabled());
    EXPECT_FALSE(pa->beamRunning());
    app.seconds(7);  // refilled
  }
}

TEST_F(PlayerAbilitiesTest, TheRageRunWindsUpThenChargesAtThreeTimesWalkingSpeedWithItsVolumeLive) {
  xp->_speed = 3;  // level 1: walks 4 units a second
  Play();
  Press(rage);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_FALSE(gm->_canmove);
  EXPECT_TRUE(pc->RunAttacking);
  EXPECT_TRUE(PlayerController::FireBeam);
  EXPECT_TRUE(pa->_runBoosters[0]->activeSelf());
  EXPECT_FALSE(pc->_abilityDamageBox->activeSelf());
  // The wind-up holds the creature kinematic and unable to move. By 0.85 s the damage volume is on
  // and both locks are released.
  app.seconds(0.85);
  EXPECT_TRUE(pc->_abilityDamageBox->activeSelf());
  EXPECT_TRUE(gm->_canmove);
  EXPECT_FALSE(rb->isKinematic());
  const Vector3 a = creature->transform().position();
  app.seconds(2);
  const Vector3 b = creature->transform().position();
  // Speed 3 plus level 1 walks at 4, and three times that is 12. Height is left out, so only
  // ground distance counts.
  EXPECT_NEAR(Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}) / 2.0f, 12.0f, 0.6f)
      << "runs toward the camera's heading with the stick released";
  // Brings the total to 9.35 s, just past the 9.1 s drain.
  app.seconds(6.5);
  EXPECT_FALSE(rage->firingNow()) << "the run ends when the 9.1 s drain does";
  EXPECT_FALSE(pc->_abilityDamageBox->activeSelf());
  EXPECT_FALSE(pc->RunAttacking);
  EXPECT_FALSE(PlayerController::FireBeam);
  EXPECT_FALSE(pa->_runBoosters[1]->activeSelf());
  EXPECT_FALSE(anim->GetBool("RunAttacking"));
}

TEST_F(PlayerAbilitiesTest, ARunStoppedAfterPlayEndedLeavesItsVolumeButClearsTheFlags) {
  Play();
  Press(rage);
  app.seconds(1);
  // Play ends before the stop is called, and this alone decides that the damage volume stays on;
  // the flags are cleared either way.
  gm->GameStart = false;
  pa->RunAbilityStop();
  EXPECT_TRUE(pc->_abilityDamageBox->activeSelf());
  EXPECT_FALSE(pc->RunAttacking);
  EXPECT_FALSE(PlayerController::FireBeam);
}

// A start delay longer than the ability: the stop must cancel what the start still had
// to do, or a dead beam burns, the rage volume comes on after the run, or the creature is
// freed while the offer holds it.
TEST_F(PlayerAbilitiesTest, StoppingCancelsAPendingStart) {
  // Both delays outlast their abilities: the beam has stopped by 4.3 s and the run by 9.3 s, so
  // each stop arrives while its start is still waiting.
  pa->BeamStartDelay = 10;
  pa->RunStandDelay = 20;
  Play();
  Press(fire);
  app.seconds(4.3);
  ASSERT_FALSE(fire->firingNow());
  // Reaches 12.3 s after the press, past the 10 s at which the beam would have come on.
  app.seconds(8);
  EXPECT_TRUE(BeamOff());

  Press(rage);
  app.seconds(9.3);
  ASSERT_FALSE(rage->firingNow());
  EXPECT_TRUE(gm->_canmove) << "a run cut short in its wind-up frees the creature at the stop";
  EXPECT_FALSE(rb->isKinematic());
  gm->_canmove = false;  // the offer opens, say
  // Reaches 21.3 s, past the 20 s stand delay. A start that was still pending would set _canmove
  // to true again and switch the volume on.
  app.seconds(12);
  EXPECT_FALSE(pc->_abilityDamageBox->activeSelf());
  EXPECT_FALSE(gm->_canmove);
}

TEST_F(PlayerAbilitiesTest, TheJumpAttackLocksTheCreatureUntilItsStop) {
  pa->JumpDestroy = true;
  Play();
  Press(fire);
  EXPECT_TRUE(PlayerController::FireBeam);
  EXPECT_FALSE(gm->_canmove);
  // At the press only movement is locked; the body turns kinematic later, with the leap, and is
  // still kinematic after the stop at 4.3 s.
  EXPECT_FALSE(rb->isKinematic());
  app.seconds(0.6);
  EXPECT_TRUE(rb->isKinematic()) << "kinematic from the leap on";
  app.seconds(3.7);
  EXPECT_FALSE(PlayerController::FireBeam);
  EXPECT_TRUE(gm->_canmove);
  EXPECT_TRUE(rb->isKinematic()) << "the landing leaves the body kinematic";
}

TEST_F(PlayerAbilitiesTest, AnimationEventsReachTheAbilitiesThroughTheRelay) {
  GameObject* impact = GameObject::Create("Impact", nullptr, false);
  GameObject* dust = GameObject::Create("Dust", nullptr, false);
  GameObject* thrower = GameObject::Create("Thrower", &creature->transform(), false);
  pa->GroundImpactEffect = impact;
  pa->JumpLandEffect = dust;
  pa->_throwItem = thrower;
  creature->AddComponent<AnimEventController>()->PlayerAbilitie = pa;
  // Away from the origin, where the impact object was created, so the position check proves that
  // the effect was moved to the creature.
  creature->transform().SetPosition({5, 0, 7});
  Play();
  anim->Play("JumpAttack");
  app.seconds(1.6);
  EXPECT_TRUE(impact->activeSelf());
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_LT(Vector3::Distance(impact->transform().position(), creature->transform().position()), 0.01f);
  app.seconds(3.1);
  EXPECT_FALSE(impact->activeSelf()) << "the effect goes after 3 s";
  anim->SetBool("Attacking", true);
  anim->Play("Beam");
  app.seconds(0.5);
  EXPECT_TRUE(thrower->activeSelf()) << "the beam's throw event switches the thrower on";
}

TEST_F(PlayerAbilitiesTest, TheShieldFliesForFourSecondsAndComesBackToTheHand) {
  GameObject* hand = GameObject::Create("HandShield", &creature->transform());
  GameObject* flying = GameObject::Create("MoveAbleShield", &creature->transform(), false);
  Component* turner = creature->AddComponent<Animator>();  // any component stands in for the turner
  pa->HandShield = hand;
  pa->MoveAbleShield = flying;
  pa->_rotateManager = turner;
  Play();
  pa->TurnCaptainShield();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(flying->activeSelf());
  EXPECT_FALSE(turner->enabled());
  // Just past the 4 s flight, when both shields and the turner must have swapped back.
  app.seconds(4.1);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_FALSE(flying->activeSelf());
  EXPECT_TRUE(turner->enabled());
}

}  // namespace
}  // namespace gs
