/*
 * Checks that the save notice outlives a scene load and runs out on real time, with the game clock
 * stopped.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/SaveNotice.h"

namespace gs {
namespace {

TEST(SaveNoticeTest, ShownAcrossASceneLoadAndGoneAfterItsTimeEvenWhilePaused) {
  TestApp app;
  app.scenes().Register(0, "a", [](SceneBuilder& b) { b.Step([] { GameObject::Create("thing"); }); });
  GameObject* notice = SaveNotice::Show(8);
  auto* text = notice->GetComponentInChildren<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, SaveNotice::kText);

  SceneManager::LoadSceneNow(0);
  Time::setTimeScale(0);  // a paused game still loses the notice on time
  // Just short of the 8 s asked for; the 0.2 s that follow bring it to 8.1 s.
  app.seconds(7.9);
  ASSERT_TRUE(notice->activeSelf()) << "kept across the scene load";
  app.seconds(0.2);
  EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
}  // namespace gs
