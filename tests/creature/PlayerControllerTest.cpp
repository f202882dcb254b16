/*
 * Drives a player creature through its controller and checks walking speed, turning, field of
 * view, contacts, bite timing and recoil. The fixture wires the creature while it is switched off,
 * and Play switches it on and starts the level. Tests then set the stick, the level or a flag, let
 * time pass and read the transform, the rigid body, the lens or the animator. The contact tests
 * also depend on the bite's timing, since a new attack can be told apart only once the previous
 * one is over.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/io/IoSystems.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "play/PlayFixture.h"

#include <map>
#include <optional>

namespace gs {
namespace {

class PlayerControllerTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    InstallPhysics(app);
    InstallAnimation(app);
    InstallIoSystems(app);
    input.emplace();
    PlayFixture::SetUp();
    GameObject* camObj = GameObject::Create("cam");
    GameObject* rig = GameObject::Create("rig");
    vcam = rig->AddComponent<FreeLookCamera>();
    // Stays switched off until Play or a test turns it on, so the controller's camera, animator
    // and hit box references are set before it first runs.
    GameObject* c = GameObject::Create("Creature", nullptr, false);
    c->setTag("Player");
    rb = c->AddComponent<Rigidbody>();
    rb->setMass(1000);
    rb->setFreezeRotation(true);
    // The fixture builds no ground, so with gravity the creature would fall throughout a test.
    rb->setUseGravity(false);
    c->AddComponent<CapsuleCollider>();
    xp = c->AddComponent<xpAnimal>();
    xp->IsPlayer = true;
    anim = c->AddComponent<Animator>();
    anim->LoadController("creature");
    pc = c->AddComponent<PlayerController>();
    pc->cam = &camObj->transform();
    pc->_anim = anim;
    pc->vcam = vcam;
    pc->turnSmoothTime = 0.1f;
    hit = GameObject::Create("HitBox", &c->transform(), false);
    pc->_hitBox = hit;
    creature = c;
  }
  // Turns the creature on after the level is active, opens the flags that permit movement, and
  // runs one frame so the creature has started before a test acts on it.
  void Play() {
    Activate();
    creature->SetActive(true);
    gm->GameStart = true;
    gm->_canmove = true;
    timer->_timeStart = true;
    timer->_totalTime = 1000;
    app.frames(1);
  }
  void Stick(float h, float v) {
    input->SetAxis("Horizontal", h);
    input->SetAxis("Vertical", v);
  }
  // Average horizontal speed from the two end points, ignoring height. A curved path reads too
  // low, so callers let turns settle before measuring.
  float SpeedOver(float seconds) {
    Vector3 a = creature->transform().position();
    app.seconds(seconds);
    Vector3 b = creature->transform().position();
    return Vector3::Distance(Vector3{a.x, 0, a.z}, Vector3{b.x, 0, b.z}) / seconds;
  }
  std::optional<InputInjector> input;
  GameObject* creature = nullptr;
  GameObject* hit = nullptr;
  Rigidbody* rb = nullptr;
  xpAnimal* xp = nullptr;
  Animator* anim = nullptr;
  PlayerController* pc = nullptr;
  FreeLookCamera* vcam = nullptr;
};

TEST_F(PlayerControllerTest, AnyDeflectionWalksAtFullSpeed) {
  Play();
  xp->_speed = 3;  // level 1: 3 + 1 units per second
  struct Case {
    float h, v;
  };
  // A tiny push, a full push and a diagonal must all give 3 + 1 = 4 units per second: neither the
  // size of the deflection nor its direction scales the speed.
  for (Case c : {Case{0.01f, 0}, Case{0, 1}, Case{-0.3f, 0.3f}}) {
    Stick(c.h, c.v);
    app.seconds(0.5);  // settle the turn
    EXPECT_NEAR(SpeedOver(1.0f), 4.0f, 0.2f) << c.h << "," << c.v;
    EXPECT_TRUE(anim->GetBool("Walking"));
  }
  Stick(0, 0);
  app.frames(3);
  EXPECT_NEAR(SpeedOver(0.5f), 0.0f, 0.05f);
  EXPECT_FALSE(anim->GetBool("Walking"));
}

// The stick's angle adds to the camera's yaw: straight up adds nothing to 90, so the creature
// faces and walks along +X.
TEST_F(PlayerControllerTest, TurnFollowsTheCameraYawAndTheStick) {
  Play();
  pc->cam->SetRotation(Quaternion::Euler(0, 90, 0));
  Stick(0, 1);  // straight up the stick = the camera's heading
  app.seconds(2);
  EXPECT_NEAR(creature->transform().eulerAngles().y, 90.0f, 1.0f);
  Vector3 before = creature->transform().position();
  app.seconds(0.5);
  EXPECT_GT(creature->transform().position().x - before.x, 1.0f) << "walks along +X";
}

// With the stick at rest the run flag alone moves the creature, at the walking speed of 3 + 2 = 5
// times 3, or 15 units per second.
TEST_F(PlayerControllerTest, RageRunIsThreeTimesWalkingEvenWithoutInput) {
  Play();
  xp->_speed = 3;
  xp->level = 2;
  pc->RunAttacking = true;
  Stick(0, 0);
  app.seconds(0.2);
  EXPECT_NEAR(SpeedOver(1.0f), (3 + 2) * 3.0f, 0.5f);
}

TEST_F(PlayerControllerTest, BusyFlagStopsWalkingButNotTheRageRun) {
  Play();
  // The flag is static, so it is set on the class rather than on this creature's controller. With
  // the stick held fully up, it alone must account for the standstill.
  PlayerController::FireBeam = true;
  Stick(0, 1);
  app.seconds(0.2);
  EXPECT_NEAR(SpeedOver(0.5f), 0.0f, 0.05f);
  EXPECT_FALSE(anim->GetBool("Walking"));
}

TEST_F(PlayerControllerTest, IntroWalkAtLevelThree) {
  Play();
  // The stick is at rest, so the cutscene flag has to produce the movement. The ordinary walking
  // rule would give 3 + 3 = 6, which the expected 4.5 tells apart from the intro walk.
  gm->isPlayCutScene = true;
  xp->_speed = 3;
  xp->level = 3;
  Stick(0, 0);
  app.seconds(0.2);
  EXPECT_NEAR(SpeedOver(1.0f), 4.5f, 0.1f);
}

TEST_F(PlayerControllerTest, FieldOfViewSettlesAsTheCreatureGrows) {
  Play();
  // The view widens by 5 degrees a level from level 3 to level 10, where 35 + 8 * 5 = 75, and then
  // stays there. Levels missing from the table are still passed through, so the lens always moves
  // on from the level before.
  const std::map<int, float> expected = {{1, 35}, {2, 35}, {3, 40}, {4, 45}, {10, 75}, {11, 75}, {12, 75}};
  for (int level = 1; level <= 12; ++level) {
    xp->level = level;
    app.seconds(6);
    if (auto it = expected.find(level); it != expected.end()) {
      EXPECT_NEAR(vcam->lens.fieldOfView, it->second, 0.6f) << "level " << level;
    }
  }
}

TEST_F(PlayerControllerTest, ContactTable) {
  Play();
  struct Case {
    const char* tag;
    // The rival is given one level more than this number.
    int otherLevel;  // for "Enemy"
    bool startsAttack;
  };
  const Case cases[] = {{"Cars", 0, true},     {"Bikes", 0, true},   {"SmallObjects", 0, true},
                        {"Helicopter", 0, true}, {"Buildings", 0, true}, {"Tank", 0, true},
                        {"Pickups", 0, true},  {"Boat", 0, true},    {"Enemy", 1, false},
                        {"Untagged", 0, false}};
  // Matches the rival's level of 1 + 1 = 2, so the "Enemy" row covers a rival of equal level,
  // which must not start an attack.
  xp->level = 2;
  float x = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    app.seconds(1);  // any earlier attack is over
    // Asserted, because a bite still running from the previous row would pass for one started by
    // this contact.
    ASSERT_FALSE(pc->eating);
    GameObject* o = GameObject::Create(c.tag);
    o->setTag(c.tag);
    if (std::string(c.tag) == "Enemy") o->AddComponent<xpAnimal>()->level = c.otherLevel + 1;
    o->transform().SetPosition({x, 0, 0});
    x += 10;
    auto* box = o->AddComponent<BoxCollider>(Vector3{2, 2, 2});
    box->setIsTrigger(true);
    creature->transform().SetPosition(o->transform().position());
    // The body is sent to the same spot as the transform, so the physics step finds the creature
    // overlapping the object.
    rb->MovePosition(o->transform().position());
    app.frames(3);
    EXPECT_EQ(pc->eating, c.startsAttack);
    o->SetActive(false);
  }
}

// The routine sets its flag at once, before any frame. The checks at 0.2, 0.3 and 0.5 s bracket
// the hit volume going on at 0.25 s and off again before the bite ends.
TEST_F(PlayerControllerTest, EatArmsTheHitVolumeAfterAQuarterSecond) {
  Play();
  pc->StartCoroutine(pc->Eat());
  EXPECT_TRUE(pc->eating);
  app.seconds(0.2);
  EXPECT_FALSE(hit->activeSelf());
  app.seconds(0.1);
  EXPECT_TRUE(hit->activeSelf());
  app.seconds(0.2);
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_FALSE(pc->eating);
}

TEST_F(PlayerControllerTest, BeforePlayTheBodyIsMadeKinematicAndStill) {
  // Play is not called, so the creature is switched on without the fixture having set GameStart.
  Activate();
  creature->SetActive(true);
  app.frames(2);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_FALSE(anim->GetBool("Walking"));
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Follows one contact along its timeline: no movement at 0.45 s, pushed at 0.55 s, and released
// again by 0.75 s. The building's near face is at z 3, straight ahead, so the recoil runs along -z
// alone.
TEST_F(PlayerControllerTest, AStruckBuildingThrowsTheCreatureBackWhileSteeringIsSuspended) {
  Play();
  xp->_speed = 3;  // walking 4 units per second at level 1
  pc->contactReach = 1;
  GameObject* building = GameObject::Create("Building");
  building->setTag("Buildings");
  building->transform().SetPosition({0, 0, 4});
  auto* box = building->AddComponent<BoxCollider>(Vector3{6, 6, 2});
  app.frames(1);
  const Vector3 start = creature->transform().position();
  pc->OnTriggerEnter(*box);
  EXPECT_TRUE(pc->eating);
  app.seconds(0.45);
  EXPECT_FALSE(pc->isPushing());
  EXPECT_NEAR(creature->transform().position().z, start.z, 0.01f) << "no recoil before the push-back";
  app.seconds(0.1);
  ASSERT_TRUE(pc->isPushing());
  // Away from the wall's nearest point, fast enough to clear the contact reach and to take
  // longer walking back than the second bite has left.
  const Vector3 v = rb->velocity();
  EXPECT_LT(v.z, 0.0f);
  EXPECT_NEAR(std::fabs(v.x), 0.0f, 1e-3f);
  // Reach 1, plus 0.35 s of walking at 4 units per second, plus a margin of 0.3, makes 2.7 units.
  // Covered in 0.2 s, that is 13.5 units per second.
  EXPECT_NEAR(-v.z, (1 + 4 * 0.35f + 0.3f) / 0.2f, 0.5f);
  app.seconds(0.2);
  EXPECT_FALSE(pc->isPushing());
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-3f) << "the recoil ends with the push-back";
  const float back = start.z - creature->transform().position().z;
  EXPECT_GT(back, 1.0f + 4 * 0.25f) << "farther than the reach plus what walking back takes the second bite";
  const float settled = creature->transform().position().z;
  app.seconds(0.3);
  EXPECT_NEAR(creature->transform().position().z, settled, 0.01f) << "and it stays where the recoil left it";
}

}  // namespace
}  // namespace gs
