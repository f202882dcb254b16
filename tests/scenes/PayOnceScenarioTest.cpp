#include <gtest/gtest.h>

#include "arena/Manager.h"
#include "engine/input/InputInjector.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"
#include "support/UiHelpers.h"

namespace gs {
namespace {

// An ending pays once, whatever a player presses while its panels are up.
class PayOnceScenario : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args) {
    test::StartPlayScene(app, args, GS_FIXTURE_DIR "/content");
    gm = GameManager::Instance;
    ui = GameUiManager::Instance;
    ASSERT_TRUE(gm && ui);
  }
  int Coins() const { return CurrencyManager::instance->GetCoins(); }
  // Presses a button where a player would, whether or not it is still there.
  void ClickAt(Vector2 p) {
    InputInjector().Click(p);
    app.frames(2);
  }
  Vector2 Where(const char* name) const {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy() ? test::ScreenCentreOf(g) : Vector2{-1, -1};
  }
  TestApp app;
  GameManager* gm = nullptr;
  GameUiManager* ui = nullptr;
};

// The sequence a player found: the time runs out, the pause key while "SECOND CHANCE?" is
// up, NO THANKS twice; and what the pause panel under the offer allowed, its resume
// restarting a clock at zero that asked for the offer again.
TEST_F(PayOnceScenario, TheFailedLevelPaysOnceWhateverIsPressedAroundTheOffer) {
  Start({"--scene", "play", "--level", "1"});
  app.seconds(62);  // the level's 60 s are up and the offer has come
  ASSERT_TRUE(ui->ExtraLifePanel->activeSelf());
  const int coins = Coins();

  InputInjector().TapKey(Key::Escape);
  app.frames(3);
  EXPECT_FALSE(ui->PausePanel->activeSelf()) << "the pause key does nothing under the offer";
  ui->PauseButton();
  EXPECT_FALSE(ui->PausePanel->activeSelf()) << "nor does the pause button";
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the offer still holds the world";

  const Vector2 noThanks = Where("NoThanks");
  ASSERT_GE(noThanks.x, 0);
  ClickAt(noThanks);
  ClickAt(noThanks);
  ui->ResumeButton();  // as the stale pause panel's RESUME did
  app.seconds(2);
  gm->NoThanksReviveBtn();
  gm->GameOver();
  app.seconds(5);

  ASSERT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_FALSE(ui->ExtraLifePanel->activeSelf()) << "no second offer";
  EXPECT_EQ(Coins() - coins, 50) << "the failed level's 50 coins, once";
  EXPECT_EQ(ui->LevelFailRewardTxt->text, "50");
  ui->LvlFailReward();
  EXPECT_EQ(Coins() - coins, 50) << "a second call of the reward pays nothing";
}

TEST_F(PayOnceScenario, AWonLevelPaysOnceAndItsMultiplierOnce) {
  Start({"--scene", "play", "--level", "1"});
  app.seconds(7);
  const int coins = Coins();
  GameManager::CarsDestroyed = 2;
  gm->LevelCompleted();
  gm->LevelCompleted();  // a second completion of the same run
  app.seconds(9.5);
  ASSERT_TRUE(ui->LevelCompletePanel->activeSelf());
  const int reward = ui->TotalReward;
  ASSERT_GT(reward, 0);
  ui->LevelCompReward();
  const int paid = Coins() - coins;
  ui->Reward2x();
  ui->Reward2x();  // a second advertisement's reward
  app.seconds(2.5);
  EXPECT_EQ(Coins() - coins - paid, reward) << "doubled once: the reward paid again, not three times";
  EXPECT_EQ(ui->TotalReward, 2 * reward);
}

TEST_F(PayOnceScenario, TheArenaPaysItsPlaceOnceHoweverOftenContinueIsPressed) {
  Start({"--scene", "play", "--mode", "arena"});
  // The match's 120 s run out, or a rival ends the player first: either way the offer comes.
  for (int i = 0; i < 130 && !ui->ExtraLifePanel->activeSelf(); ++i) app.seconds(1);
  ASSERT_TRUE(ui->ExtraLifePanel->activeSelf());
  InputInjector().TapKey(Key::P);
  app.frames(3);
  EXPECT_FALSE(ui->PausePanel->activeSelf());
  const int coins = Coins();
  const Vector2 noThanks = Where("NoThanks");
  ClickAt(noThanks);
  ClickAt(noThanks);
  app.seconds(3.5);  // a death's box comes after the death camera's 3 s
  Manager* m = Manager::Instance;
  ASSERT_TRUE(m && (m->_timeUpBox->activeSelf() || m->_YouDiedBox->activeSelf()));
  m->PlayerKilledContinue();
  m->PlayerKilledContinue();
  app.seconds(1);
  m->PlayerKilledContinue();
  app.seconds(5);
  EXPECT_TRUE(m->_gameOverBox->activeSelf());
  EXPECT_EQ(Coins() - coins, m->myreward) << "the place's reward, once";
}

}  // namespace
}  // namespace gs
