/*
 * Plays the "popup" controller on a real animator and checks that the object's scale rises after
 * the trigger and returns to exactly 1, then checks the scale curve directly at its middle and its
 * end.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "support/TestApp.h"
#include "play/PopUpScale.h"

namespace gs {
namespace {

TEST(PopUpScaleTest, ACountSwellsOnPopUpAndSettlesBack) {
  TestApp app;
  InstallAnimation(app);
  GameObject* g = GameObject::Create("Count");
  auto* anim = g->AddComponent<Animator>();
  ASSERT_TRUE(anim->LoadController("popup"));
  auto* pop = g->AddComponent<PopUpScale>();
  pop->animator = anim;
  app.frames(2);
  EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);
  anim->SetTrigger("PopUp");
  app.seconds(0.2);
  EXPECT_GT(g->transform().localScale().x, 1.3f);
  app.seconds(0.6);
  EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);
  EXPECT_FALSE(app.log().contains("ERROR"));
  // The curve peaks halfway: at 0.5 it gives the full 1.6, at 1.0 it is back to 1.
  EXPECT_FLOAT_EQ(PopUpScale::ScaleAt(0.5f, 1.6f), 1.6f);
  EXPECT_FLOAT_EQ(PopUpScale::ScaleAt(1.0f, 1.6f), 1.0f);
}

}  // namespace
}  // namespace gs
