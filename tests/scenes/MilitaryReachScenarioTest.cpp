#include <gtest/gtest.h>

#include <limits>

#include "engine/object/GameObject.h"
#include "opponents/HeliGun.h"
#include "play/GameManager.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// Level 7 asks for a helicopter: within 20 s of play one is over the creature and its gun,
// aimed at the creature, has fired.
TEST(MilitaryReach, AHelicopterLevelFiresOnTheCreatureWithin20Seconds) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "7"});
  app.seconds(6.2);  // the intro
  ASSERT_TRUE(GameManager::Instance->GameStart);
  GameObject* player = GameManager::Instance->CurrentPlayer.get();
  float nearest = std::numeric_limits<float>::max();
  int shots = 0;
  for (int f = 0; f < 20 * 60; ++f) {
    app.frames(1);
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Helicopter")) {
      Vector3 apart = g->transform().position() - player->transform().position();
      apart.y = 0;  // it flies over the roofs
      const float d = apart.magnitude();
      nearest = std::min(nearest, d);
      auto* gun = g->GetComponentInChildren<HeliGun>();
      // A gun that has fired within 40 m of the creature (its first burst has 5 shots).
      if (gun && d < 40 && gun->FiringTime < 5 && gun->target) shots = std::max(shots, 5 - gun->FiringTime);
    }
  }
  EXPECT_LT(nearest, 30.0f) << "metres: the closest a helicopter came";
  EXPECT_GE(shots, 2) << "shots fired near the creature";
}

}  // namespace
}  // namespace gs
