/*
 * Flies helicopters with a chosen speed and turn rate and checks the yaw, velocity and position
 * they reach. Make builds each one without gravity, and the tests then advance TestApp and read
 * the transform. Yaw starts at 0 and falls in a left turn, so expected angles are written as 360
 * minus the degrees turned.
 */
#include <gtest/gtest.h>

#include "opponents/HeliController.h"
#include "support/TestApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace gs {
namespace {

class HeliControllerTest : public ::testing::Test {
 protected:
  HeliController* Make(float move, float turn, Vector3 at) {
    // Created inactive so that the body and both speeds are set before SetActive(true) switches
    // the controller on.
    GameObject* g = GameObject::Create("Helicopter", nullptr, false);
    g->transform().SetPosition(at);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    g->AddComponent<BoxCollider>();
    auto* c = g->AddComponent<HeliController>();
    c->_rb = rb;
    c->_moveSpeed = move;
    c->_rotateSpeed = turn;
    g->SetActive(true);
    return c;
  }
  TestApp app;
  PhysicsSystem& physics = InstallPhysics(app);
};

TEST_F(HeliControllerTest, CirclesByDegreesPerFrameAndHoversWithoutSpeeds) {
  HeliController* circling = Make(6, 2, {0, 20, 0});
  HeliController* hovering = Make(6, 0, {50, 20, 0});
  app.frames(10);
  EXPECT_NEAR(circling->transform().eulerAngles().y, 360 - 20, 0.01) << "2 degrees a frame, turning left";
  EXPECT_NEAR(circling->_rb->velocity().magnitude(), 6, 0.01);
  EXPECT_EQ(hovering->transform().position(), (Vector3{50, 20, 0})) << "no turn, no speed set";
  circling->setEnabled(false);  // shot down
  const float yaw = circling->transform().eulerAngles().y;
  app.frames(5);
  EXPECT_NEAR(circling->transform().eulerAngles().y, yaw, 1e-3);
}

// The turn is authored per 1/60 s: a slower display draws the same circle.
TEST_F(HeliControllerTest, TurnsAsFarInASecondAtAnyFrameRate) {
  for (double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 45.0}) {
    SCOPED_TRACE(frame);
    HeliController* c = Make(6, 1, {0, 20, 0});
    // The small slack absorbs rounding in the summed frame times; without it a sum just under 1
    // would add one more frame.
    for (double t = 0; t < 1.0 - 1e-9; t += frame) app.Frame(frame);
    EXPECT_NEAR(c->transform().eulerAngles().y, 360 - 60, 0.5) << "60 degrees a second";
    // Each rate starts a helicopter at the same spot, so the last one has to be gone first.
    DestroyImmediate(c->gameObject());
  }
}

}  // namespace
}  // namespace gs
