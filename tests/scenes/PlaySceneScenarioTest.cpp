/*
 * Plays real levels through the same start-up as the command line and checks that the creature can
 * be moved, by injected stick input in one test and by the autoplay bot in the other. StartLevel
 * parses the arguments, sets the game up and loads the play scene; each test then runs a frame
 * before it uses the player. The first test steers frame by frame until a building is struck, the
 * second reads the outcome from the report.
 */
#include <gtest/gtest.h>

#include <limits>

#include "arena/xpAnimal.h"
#include "creature/PlayerController.h"
#include "shell/CommandLine.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/store/Prefs.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/TimeManager.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

class PlaySceneScenario : public ::testing::Test {
 protected:
  // The order is fixed: the I/O systems go in first, the parsed options feed SetUpGame, and the
  // scene loads last, once the game is set up. It returns void because the ASSERT macros need
  // that.
  void StartLevel(std::vector<std::string> args) {
    InstallIoSystems(app);
    ParseResult r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options), 0);
    SceneManager::LoadSceneNow(SceneIndex::Play);
  }
  // Compares squared distances, which order the same as real ones and save the root. On a tie the
  // first building found stays; with none in the scene the result is null, which the caller has to
  // check.
  GameObject* NearestBuilding(Vector3 from) {
    GameObject* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Buildings")) {
      float d = (g->transform().position() - from).sqrMagnitude();
      if (d < bestD) {
        bestD = d;
        best = g;
      }
    }
    return best;
  }
  TestApp app;
};

TEST_F(PlaySceneScenario, IntroThenTheCreatureWalksIntoABuildingAndAttacks) {
  StartLevel({"--scene", "play", "--mode", "level", "--level", "3", "--career", "0"});
  GameManager* gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  app.frames(1);
  ASSERT_TRUE(gm->CurrentPlayer);
  EXPECT_TRUE(gm->isPlayCutScene);
  EXPECT_TRUE(gm->GameStart);
  ASSERT_NE(LevelObjChecker::Instance, nullptr);
  EXPECT_TRUE(TimeManager::Instance->_timeStart) << "the countdown runs during the intro";
  // Levels count from 1 on the command line but from 0 in the array, so level 3 is entry 2.
  EXPECT_EQ(LevelObjChecker::Instance->gameObject(), gm->VantorLevels[2].get());

  app.seconds(6.2);
  EXPECT_FALSE(gm->isPlayCutScene);
  EXPECT_TRUE(gm->Joystick->activeSelf());

  GameObject* player = gm->CurrentPlayer.get();
  auto* pc = player->GetComponent<PlayerController>();
  // Only buildings stand in the way, so the first thing touched is the building.
  for (const char* tag : {"SmallObjects", "Cars", "Bikes"})
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) g->SetActive(false);
  GameObject* building = NearestBuilding(player->transform().position());
  ASSERT_NE(building, nullptr);
  InputInjector input;
  bool pushed = false;
  Vector3 start = player->transform().position();
  // Allows up to 1500 frames, about 25 s, and leaves at the first push. The state is read after
  // every frame, so a push that lasts only briefly is still seen.
  for (int f = 0; f < 60 * 25 && !pushed; ++f) {
    // The stick is worked out relative to the camera's yaw, so yaw and direction are both taken
    // afresh each frame; a value kept from the start would steer wrong once the camera or the
    // creature has turned or moved.
    float yaw = pc->cam->eulerAngles().y;
    Vector2 stick = AutoplayBot::StickFor(building->transform().position() - player->transform().position(), yaw);
    input.SetAxis("Horizontal", stick.x);
    input.SetAxis("Vertical", stick.y);
    app.frames(1);
    pushed = pc->isPushing();
  }
  EXPECT_GT(Vector3::Distance(start, player->transform().position()), 1.0f) << "the creature walked";
  EXPECT_TRUE(pushed) << "touching a building strikes it and pushes back";
}

TEST_F(PlaySceneScenario, AutoplayWalksTheCreatureAndTheReportCarriesThePlayState) {
  StartLevel({"--scene", "play", "--autoplay", "--level", "2"});
  // Charges in stock: the bot never stops the countdown in the ability offer.
  Prefs::SetInt("BeamAbility", 5);
  Prefs::SetInt("RageAbility", 5);
  // The charges above are written before this first frame, so the stock is there when the scene
  // begins to update.
  app.frames(1);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm->CurrentPlayer);
  Vector3 start = gm->CurrentPlayer->transform().position();
  app.seconds(12);
  EXPECT_GT(Vector3::Distance(start, gm->CurrentPlayer->transform().position()), 2.0f);
  nlohmann::json j = Report::Build();
  // No mode was passed to StartLevel, so this also shows that level mode is the default.
  EXPECT_EQ(j["mode"], "level");
  EXPECT_EQ(j["level"], 2);
  EXPECT_EQ(j["GameStart"], true);
  EXPECT_EQ(j["isPlayCutScene"], false);
  EXPECT_EQ(j["creature"], gm->CurrentPlayer->name());
  EXPECT_GE(j["creatureLevel"].get<int>(), 1);
  // About 12 s have been played, and the limit of 11 leaves a second of slack. With a LevelTime of
  // 60, roughly 48 would be left, which has to be under 49.
  EXPECT_LT(j["timeLeft"].get<float>(), LevelObjChecker::Instance->LevelTime - 11.0f);
  EXPECT_TRUE(j["counters"].contains("CarsDestroyed"));
}

}  // namespace
}  // namespace gs
