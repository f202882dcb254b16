/*
 * Checks how the prism turns toward a chosen face over frames, when the turn ends, and how face
 * numbers outside the range are treated.
 */
#include "showcase/menutextures.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

TEST(menutextures, TurnsAQuarterOfTheWayEachFrameAndStopsAfterOneAndAHalfSeconds) {
  TestApp app;
  auto* m = GameObject::Create("Prism")->AddComponent<menutextures>();
  m->setrotation(4);
  EXPECT_TRUE(m->rollto);
  EXPECT_EQ(m->texture, 4);
  app.frames(1);
  // One frame covers 22.5 of the 90 degrees, which leaves 67.5.
  const float firstGap = Quaternion::Angle(m->transform().localRotation(), m->view[4]);
  EXPECT_NEAR(firstGap, 67.5f, 1.0f) << "a quarter of the 90-degree turn";
  // One frame plus 1.4 s is about 1.42 s, still rolling; another 0.2 s passes the 1.5 s limit.
  app.seconds(1.4);
  EXPECT_TRUE(m->rollto);
  EXPECT_LT(Quaternion::Angle(m->transform().localRotation(), m->view[4]), 0.5f);
  app.seconds(0.2);
  EXPECT_FALSE(m->rollto);
  EXPECT_EQ(m->counter, 0);
}

TEST(menutextures, ANegativeColourMeansTheLastAndRetargetingKeepsTheClock) {
  TestApp app;
  auto* m = GameObject::Create("Prism")->AddComponent<menutextures>();
  m->setrotation(-1);
  EXPECT_EQ(m->texture, 7);
  app.seconds(1.0);
  const float counter = m->counter;
  // rolltotext() changes the target and leaves the clock running, while setrotation() below also
  // sets it back to 0.
  m->rolltotext(2);
  EXPECT_EQ(m->texture, 2);
  EXPECT_EQ(m->counter, counter);
  m->setrotation(9);
  EXPECT_EQ(m->texture, 7) << "past the last face is held at the last";
  EXPECT_EQ(m->counter, 0);
}

}  // namespace
}  // namespace gs
