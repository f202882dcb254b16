/*
 * Checks the rewards for won and failed levels, their multipliers, the loading percentage, the
 * move on from the last level and pausing. Tests activate the scene, call the GameUiManager method
 * a button would trigger and compare the shown text with the real balance. Multipliers settle
 * after a delay, so those tests advance the app before reading the result.
 */
#include "play/PlayFixture.h"
#include "progression/MenuSelection.h"

namespace gs {
namespace {

class GameUiManagerTest : public test::PlayFixture {};

// The level won, the seconds left on the countdown, and the coins that should be paid.
struct WonCase {
  int level;
  float remaining;
  int expected;
};
class GameUiManagerWon : public GameUiManagerTest, public ::testing::WithParamInterface<WonCase> {};

// One won level per scene: each case pays its own.
TEST_P(GameUiManagerWon, LevelWonRewardAndCap) {
  const WonCase& c = GetParam();
  Activate();
  ui->FixedReward = 50;
  LevelSelManager::levelNumber = c.level;
  timer->RemainingTime = c.remaining;
  int before = currency->GetCoins();
  int xpBefore = Prefs::GetInt("Xp");
  ui->LevelCompReward();
  EXPECT_EQ(ui->TotalReward, c.expected) << "level " << c.level;
  EXPECT_EQ(text(ui->TotalRewardTxt), std::to_string(c.expected));
  EXPECT_EQ(currency->GetCoins() - before, c.expected);
  // Experience is a varying amount from 50 to 199, so the range is checked here and the exact gain
  // is kept to show that the second call adds none.
  int xpGain = Prefs::GetInt("Xp") - xpBefore;
  EXPECT_GE(xpGain, 50);
  EXPECT_LT(xpGain, 200);
  ui->LevelCompReward();
  EXPECT_EQ(currency->GetCoins() - before, c.expected) << "a second call pays nothing";
  EXPECT_EQ(Prefs::GetInt("Xp") - xpBefore, xpGain);
}

// The middle case has far more time left than any real run, to reach the cap of 10000. The last
// one shows that level 1 still pays 100 with no time left.
INSTANTIATE_TEST_SUITE_P(Cases, GameUiManagerWon,
                         ::testing::Values(WonCase{7, 31.8f, 762}, WonCase{30, 9000, 10000}, WonCase{1, 0, 100}));

TEST_F(GameUiManagerTest, FailedLevelPaysFiftyAndTripleShowsOneFifty) {
  Activate();
  int before = currency->GetCoins();
  ui->LvlFailReward();
  EXPECT_EQ(currency->GetCoins() - before, 50);
  EXPECT_EQ(Prefs::GetInt("Xp"), 50);
  ui->Reward3x();
  app.seconds(2.1);
  EXPECT_EQ(text(ui->LevelFailRewardTxt), "150");
  // The total is 150 and not 200: the tripled reward replaces the first 50 instead of being added
  // to it.
  EXPECT_EQ(currency->GetCoins() - before, 150);
  EXPECT_EQ(Prefs::GetInt("Xp"), 50) << "experience is not multiplied";
}

TEST_F(GameUiManagerTest, MultiplierThatCannotTakeBackThePaymentShowsNoSuccess) {
  Activate();
  ui->LvlFailReward();
  // Empties the balance, so the 50 already paid cannot be taken back; the multiplier then has to
  // leave both the text and the balance as they are.
  currency->SubtractCoins(currency->GetCoins());  // spent elsewhere meanwhile
  ui->Reward2x();
  app.seconds(2.1);
  EXPECT_EQ(text(ui->LevelFailRewardTxt), "50");
  EXPECT_EQ(currency->GetCoins(), 0);
}

TEST_F(GameUiManagerTest, LoadingPercent) {
  // A progress of 0.9 counts as fully loaded, so 0.45 is 50 percent, and anything above 0.9 is
  // held at 100.
  EXPECT_EQ(GameUiManager::LoadingPercent(0.45f), 50);
  EXPECT_EQ(GameUiManager::LoadingPercent(0.9f), 100);
  EXPECT_EQ(GameUiManager::LoadingPercent(1.0f), 100);
  EXPECT_EQ(GameUiManager::LoadingPercent(0.0f), 0);
}

TEST_F(GameUiManagerTest, NextAfterLevelThirtyGoesToTheMenu) {
  // Two empty scenes, so the test can tell the menu at index 1 from another round of play at index
  // 2.
  app.scenes().Register(1, "menu", [](SceneBuilder& b) { b.Step([] {}); });
  app.scenes().Register(2, "play", [](SceneBuilder& b) { b.Step([] {}); });
  Activate();
  LevelSelManager::levelNumber = 30;
  ui->NextButton();
  EXPECT_EQ(ui->SceneToLoad, 1);
  app.frames(5);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  // There is no level 31 to move to, so the number stays at 30.
  EXPECT_EQ(LevelSelManager::levelNumber, 30);
}

TEST_F(GameUiManagerTest, PauseFreezesTheCountdownAndResumeRestoresTime) {
  Activate();
  app.frames(1);
  timer->_totalTime = 100;
  timer->_timeStart = true;
  ui->PauseButton();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  app.seconds(3);
  EXPECT_FLOAT_EQ(timer->_totalTime, 100);
  Time::setTimeScale(0.5f);  // something else changed it meanwhile
  ui->ResumeButton();
  // Resume sets the scale to 1 outright; it neither keeps the 0.5 found nor depends on what was in
  // force before.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(timer->_timeStart);
}

}  // namespace
}  // namespace gs
