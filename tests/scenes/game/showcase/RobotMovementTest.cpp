/*
 * Plays the robot demo through injected keys, axes and pad buttons, and through direct calls, then
 * reads the robot's state, animator and position. Input needs a frame to be seen, and a weapon
 * needs about half a second to reach the hand, so tests wait between acting and checking. Changed
 * bindings are tested by showing that the old control does nothing and the new one acts. The last
 * tests cover pickups and refused part variants.
 */
#include "showcase/RobotMovement.h"

#include "core/Controls.h"
#include "engine/ui/Text.h"

#include "scenes/game/showcase/ArenaFixture.h"
#include "showcase/pickpart.h"

namespace gs {
namespace {

using Arena = test::ArenaTest;

// Counts the parts switched on, skipping empty slots. A result of 1 means that a change hid the
// old part as well as showing the new one.
int ShownOf(const RobotMovement::Objects& parts) {
  int n = 0;
  for (const auto& p : parts)
    if (p && p->activeSelf()) ++n;
  return n;
}

TEST_F(Arena, TheRobotStartsOnTheGroundWithOneOfEachPartAndNoWeapon) {
  app.seconds(0.5);
  EXPECT_TRUE(robot->grounded);
  EXPECT_TRUE(robot->anim->GetBool("grounded"));
  for (const auto* list : {&robot->Ghead, &robot->Gbody, &robot->Garms, &robot->Glegs}) EXPECT_EQ(ShownOf(*list), 1);
  EXPECT_EQ(robot->weapon, 0);
  EXPECT_FALSE(robot->weaponA->activeSelf());
  EXPECT_FALSE(robot->weaponB->activeSelf());
}

TEST_F(Arena, TheWeaponSwitchSetsItsAnimationLayersAndPutsTheGunInHand) {
  Animator* a = robot->anim.get();
  // Layer weights and the grab animation change within the call, while the weapon number and the
  // gun in hand follow once the grab is done.
  robot->pickweapon(1);
  EXPECT_EQ(a->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(a->GetLayerWeight(2), 0.0f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "grab");
  EXPECT_FALSE(robot->active) << "busy while it grabs";
  app.seconds(0.6);
  EXPECT_EQ(robot->weapon, 1);
  EXPECT_TRUE(robot->weaponA->activeSelf());
  EXPECT_TRUE(robot->active);

  robot->pickweapon(2);
  EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
  EXPECT_EQ(a->GetLayerWeight(2), 1.0f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(2).name, "grab");
  app.seconds(0.6);
  EXPECT_EQ(robot->weapon, 2);
  EXPECT_TRUE(robot->weaponB->activeSelf());
  EXPECT_FALSE(robot->weaponA->activeSelf());

  robot->pickweapon(0);
  EXPECT_EQ(robot->weapon, 0);
  EXPECT_FALSE(robot->weaponB->activeSelf());
  // Putting a weapon away fades its layer: each call covers a quarter of the remaining distance,
  // so 1 becomes 0.75 and the next call would give 0.5625.
  EXPECT_FLOAT_EQ(a->GetLayerWeight(2), 0.75f) << "a quarter of the way to 0 per call";
  // There is no weapon 7, so the call leaves the robot unarmed.
  robot->pickweapon(7);
  EXPECT_EQ(robot->weapon, 0);
}

TEST_F(Arena, HoldingTwoArmsTheRifleAndHoldingZeroPutsItAway) {
  inject.KeyDown(Key::Alpha2);
  frame();
  inject.KeyUp(Key::Alpha2);
  app.seconds(1.2);
  EXPECT_EQ(robot->weapon, 2);
  // Zero has to be held, because one call takes off just a quarter of the layer's weight. At one
  // call a frame, 30 frames leave 0.75^30, about 0.0002, well under the limit below.
  inject.KeyDown(Key::Alpha0);
  app.seconds(0.5);
  inject.KeyUp(Key::Alpha0);
  frame();
  EXPECT_EQ(robot->weapon, 0);
  EXPECT_LT(robot->anim->GetLayerWeight(2), 0.01f);
}

TEST_F(Arena, TheAxisTurnsTheRobotAndWalkingFollowsItsHeading) {
  app.seconds(0.3);
  inject.SetAxis("Horizontal", 1);
  app.seconds(0.5);
  inject.SetAxis("Horizontal", 0);
  // Half a second at 110 degrees a second is 55. One frame turns about 1.8 degrees, so the
  // tolerance of 4 allows for two frames of lag.
  EXPECT_NEAR(robot->transform().rotation().eulerAngles().y, 55, 4) << "110 degrees a second";
  const Vector3 start = robot->transform().position();
  // Taken after the turn and before the walk. The move is split along this heading and across it,
  // so sideways drift shows up separately.
  const Vector3 heading = robot->transform().forward();
  inject.SetAxis("Vertical", 1);
  app.seconds(1.0);
  inject.SetAxis("Vertical", 0);
  const Vector3 moved = robot->transform().position() - start;
  EXPECT_GT(Vector3::Dot(moved, heading), 2.0f);
  EXPECT_NEAR(Vector3::Dot(moved, robot->transform().right()), 0, 0.2f);
  EXPECT_GT(robot->anim->GetFloat("walk"), 0.0f);
}

TEST_F(Arena, AGamepadWalksArmsAndFiresTheRobot) {
  io.input.OnControllerAdded(0);
  app.seconds(0.3);
  const float z = robot->transform().position().z;
  inject.PadAxis(0, PadAxis::LeftY, -1);  // stick up
  app.seconds(0.5);
  inject.PadAxis(0, PadAxis::LeftY, 0);
  // The robot spawns facing +z, so walking forward shows directly as a larger z.
  EXPECT_GT(robot->transform().position().z, z + 1.0f);
  inject.PadButtonDown(0, PadButton::X);
  frame();
  inject.PadButtonUp(0, PadButton::X);
  app.seconds(1.2);
  EXPECT_EQ(robot->weapon, 1);
  inject.PadButtonDown(0, PadButton::RightShoulder);
  frame(2);
  // Firing weapon 1 sets "gun", while the rifle, weapon 2, sets "fire". A test must read the flag
  // of the weapon in hand.
  EXPECT_TRUE(robot->anim->GetBool("gun"));
  inject.PadButtonUp(0, PadButton::RightShoulder);
  frame(2);
  EXPECT_FALSE(robot->anim->GetBool("gun"));
}

TEST_F(Arena, SpaceJumpsAtTheJumpFrame) {
  app.seconds(0.3);
  const float y = robot->transform().position().y;
  inject.TapKey(Key::Space);
  app.seconds(0.4);
  EXPECT_GT(robot->transform().position().y, y + 0.3f);
  EXPECT_FALSE(robot->grounded);
  app.seconds(2.0);
  EXPECT_TRUE(robot->grounded);
}

// The demo's keys and buttons as the controls page leaves them: the new one acts, the old
// one no longer does.
TEST_F(Arena, TheDemoFollowsBindingsChangedOnTheControlsPage) {
  io.input.OnControllerAdded(0);
  // Slot 0 holds the action's first key, so setting it replaces the default instead of adding a
  // second key.
  Controls::SetKey(Action::RobotJump, 0, Key::J);
  Controls::SetKey(Action::RobotStrafeRight, 0, Key::F);
  Controls::SetKey(Action::RobotRifle, 0, Key::Alpha9);
  Controls::SetPad(Action::RobotFire, PadButton::A);
  app.seconds(0.3);
  const float y = robot->transform().position().y;
  inject.TapKey(Key::Space);
  app.seconds(0.4);
  // A jump would have the robot in the air 0.4 s after the tap, so still being on the ground shows
  // that Space did nothing.
  EXPECT_TRUE(robot->grounded) << "Space is no longer the jump";
  inject.TapKey(Key::J);
  app.seconds(0.4);
  EXPECT_GT(robot->transform().position().y, y + 0.3f) << "J is";
  app.seconds(2.0);
  ASSERT_TRUE(robot->grounded);

  // One start point serves both keys: E must leave the robot there, so the distance measured after
  // F is F's own.
  const Vector3 start = robot->transform().position();
  const Vector3 right = robot->transform().right();
  inject.KeyDown(Key::E);
  app.seconds(0.5);
  inject.KeyUp(Key::E);
  EXPECT_NEAR(Vector3::Dot(robot->transform().position() - start, right), 0, 0.2f) << "E no longer steps right";
  inject.KeyDown(Key::F);
  app.seconds(0.5);
  inject.KeyUp(Key::F);
  EXPECT_GT(Vector3::Dot(robot->transform().position() - start, right), 0.5f) << "F does";

  for (Key k : {Key::Alpha2, Key::Alpha9}) {
    inject.KeyDown(k);
    frame();
    inject.KeyUp(k);
    // Longer than a grab takes, so the first key's effect is over before the second key goes down,
    // and the rifle is in hand for the firing checks below.
    app.seconds(1.2);
  }
  EXPECT_EQ(robot->weapon, 2) << "9 picks the rifle";
  inject.PadButtonDown(0, PadButton::RightShoulder);
  frame(2);
  EXPECT_FALSE(robot->anim->GetBool("fire")) << "RB no longer fires";
  inject.PadButtonUp(0, PadButton::RightShoulder);
  inject.PadButtonDown(0, PadButton::A);
  frame(2);
  EXPECT_TRUE(robot->anim->GetBool("fire")) << "A does";
  inject.PadButtonUp(0, PadButton::A);
  frame(2);
  EXPECT_FALSE(robot->anim->GetBool("fire"));

  // Walking forward moved off the D-pad: the robot walks on the walking bindings too.
  Controls::SetPad(Action::WalkUp, PadButton::RightStick);
  // Holds a button for half a second, lets the robot come to rest, and returns how far it went
  // along its own forward direction.
  auto walked = [&](PadButton b) {
    const Vector3 from = robot->transform().position();
    inject.PadButtonDown(0, b);
    app.seconds(0.5);
    inject.PadButtonUp(0, b);
    app.seconds(0.3);
    return Vector3::Dot(robot->transform().position() - from, robot->transform().forward());
  };
  EXPECT_NEAR(walked(PadButton::DpadUp), 0, 0.2f);
  EXPECT_GT(walked(PadButton::RightStick), 0.5f);
}

TEST_F(Arena, TheHintNamesTheControlsAsTheyAreBound) {
  // Looks the object up on each call, because the scene is opened again halfway and an old pointer
  // would not survive that.
  auto hint = [] { return GameObject::Find("Hint")->GetComponent<Text>()->text; };
  EXPECT_NE(hint().find("SPACE (A): JUMP"), std::string::npos) << hint();
  EXPECT_NE(hint().find("L MOUSE (RB): FIRE"), std::string::npos) << hint();
  Controls::SetKey(Action::RobotJump, 0, Key::J);
  Controls::SetPad(Action::RobotJump, PadButton::Y);
  // Slot 1 adds a second key beside the first, so the hint lists both as "L MOUSE / F". The jump
  // key in slot 0 is replaced, and SPACE disappears.
  Controls::SetKey(Action::RobotFire, 1, Key::F);
  // Opened again so that the hint is written from the changed bindings.
  Open(SceneIndex::RobotDemo);
  frame();
  EXPECT_NE(hint().find("J (Y): JUMP"), std::string::npos) << hint();
  EXPECT_EQ(hint().find("SPACE"), std::string::npos) << hint();
  EXPECT_NE(hint().find("L MOUSE / F (RB): FIRE"), std::string::npos) << hint();
}

TEST_F(Arena, APickupWithArmsThreeGivesVariantHAndGoesAtOnce) {
  GameObject* pickup = GameObject::Find("Pickup 3");
  ASSERT_EQ(pickup->GetComponent<pickpart>()->arms, 3);
  Teleport(pickup->transform().position());
  frame(3);
  // Pickups number arms from 1 and the robot's list starts at 0, so a pickup with 3 selects index
  // 2. Weapon numbers are not shifted: a pickup with 2 gives weapon 2.
  EXPECT_EQ(robot->arms, 2);
  EXPECT_TRUE(robot->Garms[2]->activeSelf());
  EXPECT_EQ(ShownOf(robot->Garms), 1);
  EXPECT_EQ(GameObject::Find("Pickup 3"), nullptr);
}

TEST_F(Arena, AWeaponPickupArmsTheRobotAndLingersHalfASecond) {
  GameObject* pickup = GameObject::Find("Pickup 1");
  ASSERT_EQ(pickup->GetComponent<pickpart>()->weapon, 2);
  Teleport(pickup->transform().position());
  frame(3);
  // Three frames are about 0.05 s, well inside the half second. The wait below takes it to 0.65 s,
  // past the end and long enough for the grab.
  EXPECT_NE(GameObject::Find("Pickup 1"), nullptr);
  app.seconds(0.6);
  EXPECT_EQ(GameObject::Find("Pickup 1"), nullptr);
  EXPECT_EQ(robot->weapon, 2);
}

TEST_F(Arena, PickupsTurnOneDegreeAFrameFromAYawSetByWhereTheyStand) {
  GameObject* pickup = GameObject::Find("Pickup 2");
  const Vector3 p = pickup->transform().position();
  // Opening the arena ran a single frame, hence the one added degree. With x + z = 10 the yaw is
  // 420 + 1 = 421, which wraps to 61.
  const float start = Mathf::Repeat((p.x + p.z) * 42.0f + 1.0f, 360.0f);  // Start, then its first Update
  // DeltaAngle measures the short way round, so 359.9 and 0.1 count as 0.2 apart, not 359.8.
  EXPECT_NEAR(Mathf::DeltaAngle(pickup->transform().rotation().eulerAngles().y, start), 0, 0.5f);
  frame(10);
  EXPECT_NEAR(Mathf::DeltaAngle(pickup->transform().rotation().eulerAngles().y, start + 10), 0, 0.5f);
}

TEST_F(Arena, AVariantOutsideTheSixIsRefusedAndNothingChanges) {
  const int arms = robot->arms;
  // The six variants are 0 to 5, so 6 and -1 are the nearest values outside on either side. The
  // refusal must come before the current arms are hidden, or none would be showing.
  robot->changearms(6);
  robot->changearms(-1);
  EXPECT_EQ(robot->arms, arms);
  EXPECT_EQ(ShownOf(robot->Garms), 1);
  EXPECT_TRUE(app.log().contains("there is no arms variant 6"));
}

}  // namespace
}  // namespace gs
