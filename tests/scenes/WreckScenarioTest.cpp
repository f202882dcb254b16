/*
 * Starts a level the way the command line does, lets the bot play for a minute and checks that the
 * different records of the wreckage agree. Objects still standing are counted before and after,
 * and the change is set against the game's own counters, the pop-ups, the creature's experience,
 * the label on the screen and the report. Most limits are lower bounds, since the test fixes no
 * exact course for the bot.
 */
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "shell/CommandLine.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/health.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// The bot plays the first minute of a level: the city is wrecked, the objectives count it
// and the creature grows on what it wrecks.
TEST(WreckScenario, AutoplayMinuteOfLevelModeWrecksCountsAndPays) {
  TestApp app;
  InstallIoSystems(app);
  ParseResult r = ParseCommandLine({"--scene", "play", "--autoplay", "--level", "1"});
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(SetUpGame(app, r.options), 0);
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.frames(1);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  // Meteors destroy without counting or paying; this minute is about the creature's own.
  gm->UseMeteor = false;
  // Counts the tagged objects whose health is above zero. One without a health component is left
  // out.
  auto standing = [] {
    size_t n = 0;
    for (const char* tag : {"Buildings", "Cars", "Bikes", "Boat", "SmallObjects"})
      for (GameObject* g : GameObject::FindGameObjectsWithTag(tag))
        if (auto* hp = g->GetComponent<health>(); hp && hp->_currenthealth > 0) ++n;
    return n;
  };
  const size_t before = standing();
  int popUps = 0;
  EventToken t = health::popUpFired.Subscribe([&](Animator*) { ++popUps; });

  app.seconds(60);
  // The handler holds a reference to a local variable, so it must be gone from the shared event
  // before this function returns.
  health::popUpFired.Unsubscribe(t);

  // People, tanks and helicopters count here but are not among the tags counted as standing, so
  // this sum and the drop in standing objects need not be equal.
  const int counted = GameManager::CarsDestroyed + GameManager::BuildingsDestroyed + GameManager::BikesDestroyed +
                      GameManager::BoatsDestroyed + GameManager::PeopleKilled + GameManager::TanksDestroyed +
                      GameManager::HeliDestroyed;
  const size_t after = standing();
  EXPECT_GE(before - after, 5u) << "objects were wrecked";
  EXPECT_GE(counted, 3) << "level mode counts what the creature destroys";
  EXPECT_GE(GameManager::CarsDestroyed + GameManager::BuildingsDestroyed, 2) << "the level asks for cars and buildings";
  EXPECT_GE(popUps, 2) << "the asked-for categories pop up";
  auto* xp = gm->CurrentPlayer->GetComponent<xpAnimal>();
  EXPECT_GT(xp->points, 50);
  EXPECT_GE(xp->level, 2) << "and the creature grew on it";
  ASSERT_TRUE(GameUiManager::Instance->DestroyedCars);
  const int carsTarget = LevelObjChecker::Instance->_carsToDestroy;
  // The label shows the plain count until the target is met, then a tick and the target. With a
  // target of 5, 3 cars read as 3, and 6 read as a tick and 5. With a target of 0 it stays a plain
  // count.
  EXPECT_EQ(GameUiManager::Instance->DestroyedCars->text,
            GameManager::CarsDestroyed >= carsTarget && carsTarget > 0 ? "\u2713" + std::to_string(carsTarget)
                                                                       : std::to_string(GameManager::CarsDestroyed));

  // No frame runs between building the report and reading the counters, so the two must match
  // exactly.
  nlohmann::json j = Report::Build();
  EXPECT_EQ(j["counters"]["CarsDestroyed"], GameManager::CarsDestroyed);
  EXPECT_EQ(j["points"], xp->points);
}

}  // namespace
}  // namespace gs
