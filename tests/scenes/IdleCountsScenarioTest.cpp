#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/store/Prefs.h"
#include "progression/MenuSelection.h"
#include "scenes/SceneRegistry.h"
#include "support/MenuFixture.h"
#include "play/GameManager.h"
#include "scenes/play/PlayScene.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

int Counted() {
  return GameManager::CarsDestroyed + GameManager::BuildingsDestroyed + GameManager::PeopleKilled +
         GameManager::BikesDestroyed + GameManager::HeliDestroyed + GameManager::TanksDestroyed +
         GameManager::BoatsDestroyed;
}

// Level 2 started at each of the city's player spawn points in turn (with a few seeds, as
// civilians come and go at random), no key touched for the
// intro and the 25 s after: nothing may be counted toward the objectives. (Civilians once
// appeared right where a creature starts and walked into it to be eaten.)
TEST(IdleStart, NothingIsCountedBeforeThePlayerMoves) {
  size_t spawns = 0;
  {
    TestApp probe;
    test::StartPlayScene(probe, {"--scene", "play", "--level", "2"});
    spawns = PlayContent::Get()->cityLayout.playerSpawns.size();
  }
  ASSERT_GT(spawns, 0u);
  for (size_t i = 0; i < spawns * 4; ++i) {
    TestApp app({.seed = 1000 + i});
    test::StartPlayScene(app, {"--scene", "play", "--level", "2"});
    const SpawnPoint& at = PlayContent::Get()->cityLayout.playerSpawns[i % spawns];
    GameObject* player = GameManager::Instance->CurrentPlayer.get();
    player->transform().SetPositionAndRotation(at.position, at.rotation());
    app.seconds(31);
    EXPECT_EQ(Counted(), 0) << "spawn " << i << " at " << at.position.x << ", " << at.position.z << ": buildings "
                            << GameManager::BuildingsDestroyed << ", people " << GameManager::PeopleKilled
                            << ", cars " << GameManager::CarsDestroyed;
  }
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// The same through the menu, as a player gets there: level 2 picked in the level select.
class IdleFromTheMenu : public test::MenuFixture {};

TEST_F(IdleFromTheMenu, Level2CountsNothingBeforeThePlayerMoves) {
  Launch({"--scene", "menu"}, GS_SOURCE_DIR "/content");
  Prefs::SetInt("lvlunlock0", 2);
  app.seconds(1.1);
  Press("PlayButton");
  Press("CareerButton");
  Press("VantorCareer");
  ASSERT_EQ(LevelSelManager::levelNumber, 2);
  Press("PlayLevel");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  app.seconds(31);
  EXPECT_EQ(Counted(), 0) << "buildings " << GameManager::BuildingsDestroyed << ", people " << GameManager::PeopleKilled;
}

}  // namespace
}  // namespace gs
