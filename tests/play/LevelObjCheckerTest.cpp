/*
 * Runs the level-objective checker on hand-wired play managers, with the counters and the
 * creature's level set directly instead of through play. A level is built switched off, given its
 * targets, then switched on; after that a test changes a counter, calls `UpdateObjectives` and
 * steps frames. The order matters, because the call refreshes the count text at once while
 * `GameStart` drops only in a later frame.
 */
#include "play/PlayFixture.h"

namespace gs {
namespace {

class LevelObjCheckerTest : public test::PlayFixture {
 protected:
  // The level comes back switched off, so a caller can still change targets before activation
  // reads them. A target of 0 leaves that category out of the level.
  LevelObjChecker* MakeLevel(int cars, int level) {
    GameObject* lvl = GameObject::Create("Level", nullptr, false);
    auto* c = lvl->AddComponent<LevelObjChecker>();
    c->_carsToDestroy = cars;
    c->_levelToAchive = level;
    c->LevelTime = 90;
    ui->CarsTask = GameObject::Create("CarsTask");
    ui->BuildingsTask = GameObject::Create("BuildingsTask");
    ui->DestroyedCars = MakeText("cars");
    return c;
  }
};

TEST_F(LevelObjCheckerTest, CompletesOnTheFrameAfterTheLastCountedCar) {
  Activate();
  LevelObjChecker* c = MakeLevel(5, 0);
  c->gameObject()->SetActive(true);
  EXPECT_EQ(LevelObjChecker::Instance, c);
  app.frames(1);
  EXPECT_TRUE(ui->CarsTask->activeSelf());
  EXPECT_FALSE(ui->BuildingsTask->activeSelf()) << "categories the level does not ask for are hidden";
  EXPECT_TRUE(timer->_timeStart);
  // One frame both starts the clock and takes its first step off: 90 s less 1/60 s.
  EXPECT_FLOAT_EQ(timer->_totalTime, 90 - 1.0f / 60);
  gm->GameStart = true;
  for (int i = 0; i < 5; ++i) {
    ++GameManager::CarsDestroyed;
    c->UpdateObjectives();
    // The fifth car gets no frame inside the loop, so the text can be read between the last count
    // and the completion.
    if (i < 4) {
      app.frames(1);
      EXPECT_TRUE(gm->GameStart) << "after car " << i + 1;
    }
  }
  EXPECT_EQ(text(ui->DestroyedCars), "\u27135") << "met: a tick and the target";
  EXPECT_EQ(ui->DestroyedCars->color, (Color{0, 1, 0, 1}));
  ++GameManager::CarsDestroyed;
  c->UpdateObjectives();
  EXPECT_EQ(text(ui->DestroyedCars), "\u27135") << "past the target the count stays at it, never 6/5";
  app.frames(1);
  EXPECT_FALSE(gm->GameStart) << "completed on the next frame";
}

TEST_F(LevelObjCheckerTest, CreatureLevelIsCheckedOnlyAtTheNextCountedDestruction) {
  Activate();
  LevelObjChecker* c = MakeLevel(0, 3);
  c->gameObject()->SetActive(true);
  app.frames(1);
  gm->GameStart = true;
  // The target level is reached here, yet two frames change nothing: without a call to
  // `UpdateObjectives` the level is not compared.
  xpAnimal::CurrentLevel = 3;
  app.frames(2);
  EXPECT_TRUE(gm->GameStart);
  EXPECT_FALSE(c->LevelAchived);
  c->UpdateObjectives();
  app.frames(1);
  EXPECT_FALSE(gm->GameStart);
}

TEST_F(LevelObjCheckerTest, PrizesAddOrReplace) {
  Activate();
  LevelObjChecker* c = MakeLevel(1, 0);
  Tovi_Reward add;
  add.value = 100;
  add.prefsValue = "Gold";
  Tovi_Reward replace;
  replace.value = 100;
  // With `addValue` off the prize overwrites the stored number, so 250 becomes 100; the other
  // prize adds to it, 250 + 100 = 350. A prize with a `_name` shows that name instead of its
  // value.
  replace.addValue = false;
  replace._name = "Golden skin";
  replace.prefsValue = "Silver";
  c->prizes = {add, replace};
  ui->rewardPaneltext = {MakeText("p0"), MakeText("p1")};
  ui->rewardPanel = GameObject::Create("rewardPanel", nullptr, false);
  Prefs::SetInt("Gold", 250);
  Prefs::SetInt("Silver", 250);
  c->GiveLevelRewards();
  EXPECT_EQ(Prefs::GetInt("Gold"), 350);
  EXPECT_EQ(Prefs::GetInt("Silver"), 100);
  EXPECT_EQ(text(ui->rewardPaneltext[0]), "100");
  EXPECT_EQ(text(ui->rewardPaneltext[1]), "Golden skin");
  EXPECT_TRUE(ui->rewardPanel->activeSelf());
}

TEST_F(LevelObjCheckerTest, ObjectiveCardsSkipMetCategoriesWithoutWaiting) {
  Activate();
  GameObject* lvl = GameObject::Create("Level", nullptr, false);
  auto* c = lvl->AddComponent<LevelObjChecker>();
  c->_tanksToDestroy = 2;
  ui->SwipeToContinue = GameObject::Create("Swipe", nullptr, false);
  ui->TankStrtObj = GameObject::Create("TankCard", nullptr, false);
  ui->CarStartObj = GameObject::Create("CarCard", nullptr, false);
  lvl->SetActive(true);
  app.frames(1);
  EXPECT_TRUE(ui->SwipeToContinue->activeSelf());
  // Just past the 4 s the hint stays up; the card follows a second later, so neither is visible at
  // this point.
  app.seconds(4.05);
  EXPECT_FALSE(ui->SwipeToContinue->activeSelf());
  EXPECT_FALSE(ui->TankStrtObj->activeSelf());
  app.seconds(1.0);
  EXPECT_TRUE(ui->TankStrtObj->activeSelf()) << "1 s after the hint, only the tanks card";
  EXPECT_FALSE(ui->CarStartObj->activeSelf());
}

}  // namespace
}  // namespace gs
