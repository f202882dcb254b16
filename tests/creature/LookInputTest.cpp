/*
 * Steers objects through look axes and swipes, and checks which buildings turn see-through when
 * they stand between the camera and the creature. The base fixture builds a running level with
 * physics and injected input, and two derived fixtures add swipe steering and a camera with
 * buildings to hide the creature. A test writes an axis, a pointer position or a transform, lets
 * frames or seconds pass, and reads back a heading, a material or a cast length. Time has to pass
 * between a change and its check, because the components respond during the app's updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "creature/InputManager.h"
#include "creature/InputManagerCopy.h"
#include "creature/LookatCamera.h"
#include "creature/OccludeWhenPointed.h"
#include "creature/OccluderCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "creature/RotateManager.h"
#include "creature/followRef.h"
#include "engine/camera/Camera.h"
#include "engine/hub/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/PlayFixture.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

// Heading in degrees from the forward vector, between -180 and 180. With x as the first argument,
// +z reads 0 and +x reads 90; 57.29578 converts radians to degrees.
float Yaw(const Transform& t) {
  const Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * 57.29578f;
}

// A level in play with a creature, input and physics, as the camera and look components
// see it.
class LookInputTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    InstallPhysics(app);
    InstallIoSystems(app);
    // Constructed here rather than along with the fixture, so the input systems are installed
    // before the injector exists.
    input.emplace();
    PlayFixture::SetUp();
    creature = GameObject::Create("Creature");
    creature->setTag("Player");
    creature->AddComponent<xpAnimal>()->IsPlayer = true;
    creature->transform().SetPosition({5, 0, 5});
    gm->CurrentPlayer = creature;
    Activate();
    app.frames(1);
    // Play starts after the creature has had a frame, so tests begin with a creature that is
    // already the current player.
    gm->GameStart = true;
    timer->_totalTime = 600;
    timer->_timeStart = true;
  }
  // The screen size is static and SwipeTest changes it, so it is put back for the tests that
  // follow.
  void TearDown() override { Screen::SetSize(1280, 720); }

  std::optional<InputInjector> input;
  GameObject* creature = nullptr;
};

// Two objects listen to two sources: one follows the axis set by an on-screen widget, the other
// the device axis. At 2 degrees a step, 50 steps give 100 degrees even though the deflection is
// 0.01. The tolerance of 2.5 allows for one step more or less.
TEST_F(LookInputTest, LookAxesTurnTheirObjectAFixedStepPerPhysicsStepWhateverTheDeflection) {
  GameObject* stickDriven = GameObject::Create("followA");
  auto* rotate = stickDriven->AddComponent<RotateManager>();
  GameObject* deviceDriven = GameObject::Create("followB");
  deviceDriven->AddComponent<InputManager>();
  // Its address identifies the widget that holds the axis, and the same address withdraws the
  // value below. The number itself is not used.
  int owner = 0;
  InputSystem::current()->SetWidgetAxis(&owner, AxisId::MouseX, 0.01f);
  app.seconds(1);  // 50 physics steps, give or take the one in flight
  EXPECT_NEAR(Yaw(stickDriven->transform()), 100, 2.5) << "2 degrees a step for a tiny push";
  EXPECT_NEAR(Yaw(deviceDriven->transform()), 0, 0.01) << "the devices' look axis did not move";
  EXPECT_FLOAT_EQ(rotate->CamX, 0.01f);

  // With the widget axis withdrawn, the first object has to stay at 100 while the device axis
  // turns the second by 25 steps of -2 degrees.
  InputSystem::current()->ClearWidgetAxes(&owner);
  input->SetAxis("Mouse X", -1);
  app.seconds(0.5);  // 25 steps
  EXPECT_NEAR(Yaw(deviceDriven->transform()), -50, 2.5);
  EXPECT_NEAR(Yaw(stickDriven->transform()), 100, 2.5);
}

// The creature gets a new place and a heading of 170. The follow point takes over the place and
// stays at 30, so a copied rotation would fail here.
TEST_F(LookInputTest, TheFollowPointStandsOnTheCreatureAndKeepsItsOwnHeading) {
  GameObject* follow = GameObject::Create("FollowRef");
  follow->AddComponent<followRef>();
  follow->transform().SetRotation(Quaternion::Euler(0, 30, 0));
  creature->transform().SetPositionAndRotation({12, 1, -3}, Quaternion::Euler(0, 170, 0));
  app.frames(1);
  EXPECT_EQ(follow->transform().position(), (Vector3{12, 1, -3}));
  EXPECT_NEAR(Yaw(follow->transform()), 30, 0.01);
}

class SwipeTest : public LookInputTest {
 protected:
  // The screen is resized before the component is added, so the threshold comes from a height of
  // 1080: 2 percent is 21.6, which is kept as the whole number 21.
  void SetUp() override {
    LookInputTest::SetUp();
    Screen::SetSize(1920, 1080);
    swipe = creature->AddComponent<InputManagerCopy>();
    app.frames(1);
  }
  // Press and move fall in separate frames, so the component sees where the press began before the
  // pointer travels. The pointer stays down, and callers can go on moving it.
  void Drag(Vector2 from, Vector2 to) {
    input->PointerDown(from);
    app.frames(1);
    input->PointerMove(to);
    app.frames(1);
  }
  InputManagerCopy* swipe = nullptr;
};

TEST_F(SwipeTest, ADragPastTwoPercentOfTheScreenHeightTurnsTheCreatureToFaceIt) {
  EXPECT_EQ(swipe->threshold(), 21);
  const float before = Yaw(creature->transform());
  Drag({900, 500}, {920, 500});
  EXPECT_NEAR(Yaw(creature->transform()), before, 0.01) << "20 px is inside the threshold";
  // Distance counts from the press at x 900 and not from the previous position: 922 is 22 px away
  // and passes the threshold of 21, although this move alone is 2 px.
  input->PointerMove({922, 500});
  app.frames(1);
  EXPECT_NEAR(Yaw(creature->transform()), 90, 0.5) << "screen right is world +x";
  EXPECT_EQ(swipe->lookatdirection, (Vector3{1, 0, 0}));
  // Still measured from the press at (900, 500), the drag is now (22, 200), a heading of about 6.3
  // degrees. Measured from the last position it would be 0, which the tolerance of 0.5 rules out.
  input->PointerMove({922, 700});
  app.frames(1);
  EXPECT_NEAR(Yaw(creature->transform()), std::atan2(22.0f, 200.0f) * 57.29578f, 0.5) << "screen up is world +z";
}

// The press happens while GameStart is false. The 500 px move after play resumes is far beyond the
// threshold, yet it must not steer, because its press did not begin in play.
TEST_F(SwipeTest, APressBegunWhilePlayWasHeldDoesNotTurnTheCreatureWhenPlayResumes) {
  gm->GameStart = false;
  input->PointerDown({100, 100});
  app.frames(2);
  gm->GameStart = true;
  input->PointerMove({600, 100});
  app.frames(2);
  EXPECT_NEAR(Yaw(creature->transform()), 0, 0.01);
  // The stale press has to end first; otherwise the drag below would not count as a new one.
  input->PointerUp({600, 100});
  app.frames(1);
  Drag({600, 100}, {700, 100});
  EXPECT_NEAR(Yaw(creature->transform()), 90, 0.5) << "a fresh press steers again";
}

TEST_F(LookInputTest, TagsTurnTowardTheCameraAboutTheVerticalOnly) {
  GameObject* tag = GameObject::Create("NameTag");
  tag->transform().SetPosition({0, 3, 0});
  auto* look = tag->AddComponent<LookatCamera>();
  app.frames(5);
  EXPECT_NEAR(Yaw(tag->transform()), 0, 0.01) << "no main camera: nothing to face";

  GameObject* cam = GameObject::Create("MainCamera");
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 40, 0});
  app.frames(5);
  EXPECT_NEAR(Yaw(tag->transform()), 0, 0.01) << "straight above: no direction to face";

  // The camera is now off to +x and 12 units above the tag. The heading must become 90, while that
  // height difference must not show in the forward vector.
  cam->transform().SetPosition({20, 15, 0});
  app.seconds(1);
  EXPECT_NEAR(Yaw(tag->transform()), 90, 1.0);
  EXPECT_NEAR(tag->transform().forward().y, 0, 1e-4) << "never tilted toward the camera's height";
  (void)look;
}

class OcclusionTest : public LookInputTest {
 protected:
  // The camera stands 30 units behind the creature on the same x, so a building placed between z
  // -25 and z 5 blocks the view. The tests compare against this one glass material by pointer.
  void SetUp() override {
    LookInputTest::SetUp();
    cam = GameObject::Create("MainCamera");
    cam->transform().SetPosition({5, 2, -25});  // looking along +z at the creature
    occluder = cam->AddComponent<OccluderCamera>();
    glass = Material::Create(Color(1, 1, 1, 0.3f));
    glass->seeThrough = true;
    occluder->TransparentMaterial = glass;
  }
  // A building with a two-part model, or with none.
  GameObject* Building(Vector3 at, bool drawn = true) {
    // Built switched off, so the collider and the parts are in place when the occlusion component
    // is switched on.
    GameObject* b = GameObject::Create("Building", nullptr, false);
    b->transform().SetPosition(at);
    b->AddComponent<BoxCollider>(Vector3{6, 6, 2});
    if (drawn)
      for (int i = 0; i < 2; ++i)
        GameObject::Create("Part", &b->transform())
            ->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), Material::Create(Color::Hex(0x336699)));
    b->AddComponent<OccludeWhenPointed>();
    b->SetActive(true);
    return b;
  }
  // Reads the first part's material. The building must have been made with drawn parts, since the
  // renderer is dereferenced unchecked.
  std::shared_ptr<Material> MaterialOf(GameObject* b) {
    return b->GetComponentInChildren<MeshRenderer>()->material;
  }
  GameObject* cam = nullptr;
  OccluderCamera* occluder = nullptr;
  std::shared_ptr<Material> glass;
};

TEST_F(OcclusionTest, ABuildingInTheWayTurnsSeeThroughAndBackAboutATenthAfterTheLastHit) {
  GameObject* wall = Building({5, 0, -10});
  // Kept before any frame runs, because the swap replaces it. The last check then proves that the
  // same material object returns, not a lookalike.
  std::shared_ptr<Material> own = MaterialOf(wall);
  app.frames(3);
  auto* o = wall->GetComponent<OccludeWhenPointed>();
  EXPECT_TRUE(o->m_Switched);
  for (MeshRenderer* r : wall->GetComponentsInChildren<MeshRenderer>()) EXPECT_EQ(r->material, glass);
  wall->transform().SetPosition({60, 0, -10});
  app.frames(3);
  EXPECT_TRUE(o->m_Switched) << "still see-through within 0.1 s";
  app.seconds(0.15);
  EXPECT_FALSE(o->m_Switched);
  EXPECT_EQ(MaterialOf(wall), own);
}

TEST_F(OcclusionTest, ACreatureThatAppearsLaterIsFoundAndOneCloseByStillGetsAShortCast) {
  // An empty handle for two frames: the camera has to run without a creature and pick up the one
  // assigned afterwards.
  gm->CurrentPlayer = Handle<GameObject>();
  app.frames(2);
  gm->CurrentPlayer = creature;
  creature->transform().SetPosition({5, 2, -22});  // 3 units from the camera
  app.frames(2);
  // The cast stops 4.5 units short of the creature. At 3 units that would be -1.5, so the length
  // is held at 0.1; at 30 units it is 25.5.
  EXPECT_FLOAT_EQ(occluder->castLength(), 0.1f);
  creature->transform().SetPosition({5, 2, 5});
  app.frames(2);
  EXPECT_NEAR(occluder->castLength(), 30 - 4.5f, 1e-3);
}

// A low roof just in front of the creature hides its body but lies below the camera's line
// of sight and within the last 4.5 units the wide cast leaves out: the sweeps to the upper
// body find it. One beside the creature, off every line to it, stays as it is.
TEST_F(OcclusionTest, ARoofRightInFrontOfTheCreatureFadesOneBesideItDoesNot) {
  // Gives the sweeps a body to aim at: 6 tall and centred at 3, it reaches from the creature's
  // feet to y 6.
  creature->AddComponent<CapsuleCollider>(1.0f, 6.0f)->setCenter({0, 3, 0});
  cam->transform().SetPosition({5, 12, -25});
  // The view line climbs from y 12 to y 30 and passes far above the roof, so a cast along it
  // cannot be what finds the roof.
  cam->transform().LookAt({5, 30, 5});  // looking well over the creature
  GameObject* roof = Building({5, 0, 2});    // 6 high, 3 in front of the creature
  GameObject* beside = Building({16, 0, 5});
  app.frames(3);
  EXPECT_TRUE(roof->GetComponent<OccludeWhenPointed>()->m_Switched);
  EXPECT_FALSE(beside->GetComponent<OccludeWhenPointed>()->m_Switched);
}

// The wall stands where the first occlusion test had one that switched. With no renderers there is
// no material to swap, so the flag must stay false.
TEST_F(OcclusionTest, AnOccluderWithNothingDrawnIsSkipped) {
  GameObject* wall = Building({5, 0, -10}, false);
  app.frames(3);
  EXPECT_FALSE(wall->GetComponent<OccludeWhenPointed>()->m_Switched);
}

}  // namespace
}  // namespace gs
