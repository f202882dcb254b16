/*
 * Checks that a camera's world-to-screen projection, its inverse and its screen rays agree with
 * one another. Each sample point is projected, and the result goes both to the inverse and to the
 * ray builder, which must lead back to the point. The first test also pins down orientation; the
 * second repeats the loop over several lenses and viewports.
 */
#include <gtest/gtest.h>

#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

TEST(CameraTest, WorldToScreenRoundTripAndOrientation) {
  TestApp app;
  Screen::SetSize(1280, 720);
  GameObject* go = GameObject::Create("cam");
  go->setTag("MainCamera");
  auto* cam = go->AddComponent<Camera>();
  go->transform().SetPosition({0, 10, -20});
  go->transform().LookAt(Vector3{0, 0, 0});
  EXPECT_EQ(Camera::main(), cam);

  Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 0.5);
  EXPECT_NEAR(centre.y, 360, 0.5);
  // The camera looks straight at this point, so its depth is the full distance: sqrt(10² + 20²) =
  // sqrt(500), about 22.36.
  EXPECT_NEAR(centre.z, std::sqrt(500.0f), 1e-3);

  Vector3 right = cam->WorldToScreenPoint({5, 0, 0});
  EXPECT_GT(right.x, 640) << "+X is to the right of the screen";
  Vector3 up = cam->WorldToScreenPoint({0, 5, 0});
  EXPECT_GT(up.y, 360) << "screen y grows upwards";
  EXPECT_LT(cam->WorldToScreenPoint({0, 10, -40}).z, 0) << "behind the camera";

  const Vector3 points[] = {{3, 1, 2}, {-7, 0, 5}, {0, 4, -3}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
    Ray r = cam->ScreenPointToRay(s);
    // Only the direction is compared, so the ray may start anywhere on the line from the eye
    // through p.
    Vector3 toP = (p - r.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(toP, r.direction), 1.0f, 1e-5);
  }
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Off-centre viewports, other aspects and fields of view keep projection and rays exact.
TEST(CameraTest, RoundTripHoldsForViewportsAndLenses) {
  TestApp app;
  Screen::SetSize(1920, 1080);
  struct Lens {
    float fov;
    float rectX, rectY, rectW, rectH;
  };
  // As fractions of the 1920x1080 screen, the rects measure 1920x1080, 960x1080 and 576x432
  // pixels, giving aspects of about 1.78, 0.89 and 1.33.
  const Lens lenses[] = {{35, 0, 0, 1, 1}, {75, 0.5f, 0, 0.5f, 1}, {50, 0.1f, 0.2f, 0.3f, 0.4f}};
  GameObject* go = GameObject::Create("cam");
  auto* cam = go->AddComponent<Camera>();
  go->transform().SetPositionAndRotation({4, 8, -12}, Quaternion::Euler(25, -30, 0));
  for (const Lens& l : lenses) {
    cam->fieldOfView = l.fov;
    cam->rectX = l.rectX;
    cam->rectY = l.rectY;
    cam->rectW = l.rectW;
    cam->rectH = l.rectH;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-6, 1, 3}, Vector3{10, -2, 20}}) {
      Vector3 s = cam->WorldToScreenPoint(p);
      ASSERT_GT(s.z, 0);
      Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(Vector3::Distance(back, p), 0, 2e-3) << l.fov;
      Ray ray = cam->ScreenPointToRay(s);
      EXPECT_NEAR(Vector3::Dot((p - ray.origin).normalized(), ray.direction), 1, 1e-5);
    }
  }
  // The size is set through a static call, so it would otherwise outlast this test.
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace gs
