/*
 * Checks how virtual camera rigs drive the one real camera. Rigs compete by priority, the winner's
 * pose and lens are written to the camera during a frame, and a change of winner blends from the
 * present view over two seconds. On top of that come follow and look-at targets, damping, orbiting
 * and shake. Tests change a rig or a target, advance time with frame or app.seconds, and then read
 * the camera's transform; nothing moves until a frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/FollowPoint.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-3f) {
  // Compares axis by axis with the tolerance included. A NaN fails each comparison, so a broken
  // pose is reported as a failure along with both vectors.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

class CameraRigTest : public test::IoTest {
 protected:
  CameraRigTest() {
    GameObject* c = GameObject::Create("Main Camera");
    c->setTag("MainCamera");
    cam = c->AddComponent<Camera>();
  }
  // Rigs become enabled in the order they are made here, which matters when priorities are equal.
  VirtualCamera* Rig(const char* name, int priority, Vector3 at, float fov = 60) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* r = g->AddComponent<VirtualCamera>();
    r->SetPriority(priority);
    r->lens.fieldOfView = fov;
    return r;
  }
  Camera* cam;
};

TEST_F(CameraRigTest, AShakeJoltsTheCameraOffTheRigThenFadesAndTheOptionStopsIt) {
  Rig("rig", 10, {0, 5, 0});
  // Puts the camera on the rig first, so any offset measured afterwards comes from the shake
  // alone.
  frame();
  io.cameras.Shake(0.5f, 0.5f);
  float most = 0;
  for (int f = 0; f < 12; ++f) {
    frame();
    const float off = (cam->transform().position() - Vector3{0, 5, 0}).magnitude();
    // An offset may exceed the strength given, since several axes can add up, but not by more than
    // half: 0.75 for a strength of 0.5.
    EXPECT_LE(off, 0.5f * 1.5f);
    most = std::fmax(most, off);
  }
  EXPECT_GT(most, 0.1f) << "the camera moved";
  // The output pose is kept apart from the shake, which is added only to the camera's transform.
  // Were it fed back, the jolts would pile up in the pose.
  EXPECT_TRUE(Near(io.cameras.output().position, {0, 5, 0})) << "the rig's pose is left alone";
  app.seconds(0.5);
  EXPECT_TRUE(Near(cam->transform().position(), {0, 5, 0})) << "faded out";
  io.cameras.Shake(0.1f, 1.0f);
  io.cameras.Shake(0.5f, 1.0f);
  io.cameras.Shake(0.05f, 1.0f);  // weaker than the one running: ignored
  frame(3);
  // By the bound used above, a jolt of 0.05 could move the camera 0.075 at most, so an offset over
  // 0.12 shows that the last, weaker call did not replace the stronger one.
  EXPECT_GT((cam->transform().position() - Vector3{0, 5, 0}).magnitude(), 0.12f) << "the strongest jolt runs";

  io.cameras.shakeEnabled = false;
  frame();
  EXPECT_TRUE(Near(cam->transform().position(), {0, 5, 0})) << "switched off, a running jolt stops";
  // With the option off, a new request is ignored as well.
  io.cameras.Shake(0.5f, 0.5f);
  frame(3);
  EXPECT_TRUE(Near(cam->transform().position(), {0, 5, 0}));
}

TEST_F(CameraRigTest, TheHighestPriorityRigIsLiveAndTheFirstOneIsCutTo) {
  Rig("low", 5, {0, 0, 0});
  VirtualCamera* high = Rig("high", 20, {10, 2, 0}, 40);
  frame();
  EXPECT_EQ(io.cameras.liveRig(), high);
  EXPECT_TRUE(high->isLive());
  // The first rig to go live has no earlier view to blend from, so the camera is placed on it
  // within the same frame.
  EXPECT_FALSE(io.cameras.isBlending());
  EXPECT_TRUE(Near(cam->transform().position(), {10, 2, 0}));
  EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
}

TEST_F(CameraRigTest, APriorityChangeBlendsOverTwoSecondsWithEasing) {
  VirtualCamera* a = Rig("a", 10, {0, 0, 0}, 30);
  VirtualCamera* b = Rig("b", 5, {20, 0, 0}, 70);
  frame();
  ASSERT_EQ(io.cameras.liveRig(), a);
  b->SetPriority(12);
  frame();
  EXPECT_EQ(io.cameras.liveRig(), b);
  EXPECT_TRUE(io.cameras.isBlending());
  // The frame that notices the change starts the blend at 0, so the camera has not yet left the
  // old rig.
  EXPECT_FLOAT_EQ(io.cameras.blendProgress(), 0);
  EXPECT_TRUE(Near(cam->transform().position(), {0, 0, 0}));

  app.seconds(0.5);
  EXPECT_NEAR(io.cameras.blendProgress(), 0.25f, 1e-3);
  // Ease-in-out: a quarter of the time covers less than a quarter of the way.
  float x = cam->transform().position().x;
  // SmoothStep at 0.25 is 3 x 0.0625 - 2 x 0.015625 = 0.15625, which puts the camera at about 3.1
  // of the 20 units.
  EXPECT_NEAR(x, 20 * Mathf::SmoothStep(0, 1, 0.25f), 0.05f);
  EXPECT_LT(x, 5.0f);

  app.seconds(0.5);
  EXPECT_NEAR(io.cameras.blendProgress(), 0.5f, 1e-3);
  // The easing is symmetric, so half the time is half the way: x = 10, and a field of view midway
  // between 30 and 70.
  EXPECT_NEAR(cam->transform().position().x, 10, 0.05f);
  EXPECT_NEAR(cam->fieldOfView, 50, 0.05f);

  app.seconds(1.0);
  EXPECT_FALSE(io.cameras.isBlending());
  EXPECT_TRUE(Near(cam->transform().position(), {20, 0, 0}));
  EXPECT_FLOAT_EQ(cam->fieldOfView, 70);
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheRigEnabledLast) {
  VirtualCamera* first = Rig("first", 10, {1, 0, 0});
  VirtualCamera* second = Rig("second", 10, {2, 0, 0});
  frame();
  EXPECT_EQ(io.cameras.liveRig(), second);
  first->setEnabled(false);
  // Switching a rig off and on again makes it the most recently enabled, which wins the tie
  // without any change of priority.
  first->setEnabled(true);
  frame();
  EXPECT_EQ(io.cameras.liveRig(), first);
}

TEST_F(CameraRigTest, DisablingTheLiveRigBlendsBackToTheNextOne) {
  VirtualCamera* menu = Rig("menu", 8, {0, 5, 0});
  VirtualCamera* shop = Rig("shop", 12, {6, 5, 0});
  frame();
  shop->gameObject()->SetActive(false);
  frame();
  EXPECT_EQ(io.cameras.liveRig(), menu);
  EXPECT_TRUE(io.cameras.isBlending());
  // A little more than the two-second blend, so the camera has come to rest.
  app.seconds(2.1);
  EXPECT_TRUE(Near(cam->transform().position(), {0, 5, 0}));
}

TEST_F(CameraRigTest, AChangeMidBlendStartsFromWhereTheCameraIs) {
  VirtualCamera* a = Rig("a", 10, {0, 0, 0});
  VirtualCamera* b = Rig("b", 5, {20, 0, 0});
  VirtualCamera* c = Rig("c", 1, {0, 0, 40});
  frame();
  b->SetPriority(20);
  frame();
  app.seconds(1.0);
  Vector3 mid = cam->transform().position();
  ASSERT_NEAR(mid.x, 10, 0.1f);
  c->SetPriority(30);
  frame();
  // The new blend must start at the interrupted view, near x = 10. Starting from rig b's own pose
  // would make the camera jump to x = 20.
  EXPECT_TRUE(Near(cam->transform().position(), mid, 0.05f));
  app.seconds(2.1);
  EXPECT_TRUE(Near(cam->transform().position(), {0, 0, 40}));
  (void)a;
}

// Two rigs looking at one target from unlike distances and sides: all through the blend
// between them the camera looks at the target, also when the rig left behind is switched
// off and the target walks on.
TEST_F(CameraRigTest, ABlendBetweenRigsLookingAtATargetKeepsLookingAtIt) {
  GameObject* target = GameObject::Create("Target");
  VirtualCamera* far = Rig("far", 10, {20, 4, 0});
  VirtualCamera* near = Rig("near", 5, {0, 4, -5});
  for (VirtualCamera* r : {far, near}) r->lookAt = &target->transform();
  frame(2);
  far->gameObject()->SetActive(false);  // blends to the near rig, the far one left behind
  for (int f = 0; f < 110; ++f) {
    // The target moves 0.02 a frame, about 2.2 units by the end, so an aim remembered from the
    // start of the blend would drift off it.
    target->transform().SetPosition({0, 0, f * 0.02f});
    frame();
    const Vector3 to = (target->transform().position() - cam->transform().position()).normalized();
    // A dot product of 0.9995 allows an error of roughly 1.8 degrees between the view direction
    // and the line to the target.
    ASSERT_GT(Vector3::Dot(cam->transform().forward(), to), 0.9995f) << "frame " << f;
  }
  EXPECT_TRUE(io.cameras.isBlending()) << "checked inside the blend";
}

TEST_F(CameraRigTest, FollowAndLookAtTargets) {
  GameObject* target = GameObject::Create("creature");
  target->transform().SetPosition({5, 0, 5});
  VirtualCamera* r = Rig("rig", 10, {0, 0, 0});
  r->follow = &target->transform();
  r->lookAt = &target->transform();
  r->followOffset = {0, 5, -10};
  frame();
  // By default the offset is added along world axes: {5, 0, 5} + {0, 5, -10} = {5, 5, -5}.
  EXPECT_TRUE(Near(cam->transform().position(), {5, 5, -5}));
  Vector3 toTarget = (Vector3{5, 0, 5} - Vector3{5, 5, -5}).normalized();
  EXPECT_TRUE(Near(cam->transform().forward(), toTarget));
  target->transform().SetPosition({-3, 0, 0});
  frame();
  EXPECT_TRUE(Near(cam->transform().position(), {-3, 5, -10}));

  r->binding = VirtualCamera::Binding::TargetYaw;
  target->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  frame();
  // With TargetYaw the offset turns with the target: a yaw of 90 degrees carries {0, 5, -10} to
  // {-10, 5, 0}, and adding the target's {-3, 0, 0} gives {-13, 5, 0}.
  EXPECT_TRUE(Near(cam->transform().position(), {-13, 5, 0})) << "behind a target turned to face +X";
}

TEST_F(CameraRigTest, DampingClosesMostOfTheGapInItsTime) {
  GameObject* target = GameObject::Create("t");
  VirtualCamera* r = Rig("rig", 10, {0, 0, 0});
  r->follow = &target->transform();
  r->followOffset = {};
  r->positionDamping = 1.0f;
  // Settles the rig on the target at the origin, so the gap to be closed is exactly the 100 units
  // of the next move.
  frame();
  target->transform().SetPosition({100, 0, 0});
  app.seconds(1.0);
  float x = cam->transform().position().x;
  // The damping time is the time to close about 99 % of the gap, not all of it: after 1 s some 99
  // of the 100 units are covered.
  EXPECT_GT(x, 98.5f);
  EXPECT_LT(x, 99.5f);
  Time::setTimeScale(0);
  app.frames(10);
  EXPECT_FLOAT_EQ(cam->transform().position().x, x) << "a damped rig rests while the game is paused";
}

TEST_F(CameraRigTest, FreeLookOrbitsItsTargetAndDrivesTheLens) {
  GameObject* point = GameObject::Create("followRef");
  point->transform().SetPosition({10, 0, 10});
  GameObject* g = GameObject::Create("freeLook");
  auto* fl = g->AddComponent<FreeLookCamera>();
  fl->follow = &point->transform();
  // An orbit is given as height, then radius. With the vertical axis at its default the camera
  // sits on this middle one: 15.1 up and 14 behind the point, so z = 10 - 14 = -4.
  fl->middleRig = {15.1f, 14};
  fl->lens.fieldOfView = 35;
  frame();
  EXPECT_TRUE(Near(cam->transform().position(), {10, 15.1f, -4}));
  EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
  EXPECT_TRUE(Near(cam->transform().forward(), (Vector3{0, -15.1f, 14}).normalized()));

  // Turning the follow point swings the camera round (look input turns that point).
  point->transform().Rotate(Vector3::up(), 90);
  frame();
  // After a quarter turn, behind the point means towards -X, so the radius now comes off x: 10 -
  // 14 = -4.
  EXPECT_TRUE(Near(cam->transform().position(), {-4, 15.1f, 10}));

  fl->yAxisValue = 1;
  frame();
  FreeLookCamera::Orbit top = fl->topRig;
  // A vertical axis value of 1 selects the top orbit in full, without any share of the middle one.
  EXPECT_TRUE(Near(cam->transform().position(), {10 - top.radius, top.height, 10}));

  fl->lens.fieldOfView = 45;
  frame();
  EXPECT_FLOAT_EQ(cam->fieldOfView, 45);
}

TEST_F(CameraRigTest, FreeLookCanTakeALookAxisDirectly) {
  GameObject* point = GameObject::Create("p");
  auto* fl = GameObject::Create("fl")->AddComponent<FreeLookCamera>();
  fl->follow = &point->transform();
  fl->xAxisInput = "Mouse X";
  fl->xAxisSpeed = 90;
  inject.SetAxis("Mouse X", 1);
  app.seconds(1.0);
  // A steady input of 1 at a speed of 90 a second turns the axis by 90 in one second.
  EXPECT_NEAR(fl->xAxisValue, 90, 1.6f);
}

TEST_F(CameraRigTest, FollowPointSitsOnItsTargetBeforeTheRigsMove) {
  GameObject* creature = GameObject::Create("creature");
  GameObject* ref = GameObject::Create("ref");
  auto* fp = ref->AddComponent<FollowPoint>();
  fp->target = &creature->transform();
  VirtualCamera* r = Rig("rig", 10, {});
  r->follow = &ref->transform();
  r->followOffset = {0, 2, 0};
  frame();
  creature->transform().SetPosition({7, 0, 3});
  creature->transform().SetRotation(Quaternion::Euler(0, 45, 0));
  frame();
  // The follow point copies the target's position but not its rotation.
  EXPECT_TRUE(Near(ref->transform().position(), {7, 0, 3}));
  EXPECT_EQ(ref->transform().rotation(), Quaternion::identity()) << "rotation untouched";
  // The follow point has to update before the rigs within a frame. In the opposite order the
  // camera would still be at {0, 2, 0} here, one frame behind the creature.
  EXPECT_TRUE(Near(cam->transform().position(), {7, 2, 3})) << "same frame";
}

TEST_F(CameraRigTest, WithoutRigsTheCameraStaysWhereTheGamePutIt) {
  cam->transform().SetPosition({1, 2, 3});
  frame();
  // With no rig to go live the system must not write to the camera's transform, or a position set
  // by hand would be lost on the next frame.
  EXPECT_TRUE(Near(cam->transform().position(), {1, 2, 3}));
  EXPECT_EQ(io.cameras.liveRig(), nullptr);
}

}  // namespace
}  // namespace gs
