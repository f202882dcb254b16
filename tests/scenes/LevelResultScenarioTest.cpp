/*
 * Runs a short timed level to its end and checks what follows: the offer of more time, the failed
 * panel and its reward, the unlock and promotion after a win, and the way home and back into play.
 * Start loads the play scene, after which the tests advance the game by seconds or frames and read
 * the managers' shared instances and the stored preferences. Those instances are fetched after
 * Start, while a starting preference or a replacement for the link opener is put in place before
 * it.
 */
#include <gtest/gtest.h>

#include "ads/Brax_Prromo.h"
#include "engine/hub/Application.h"

#include "shell/CommandLine.h"
#include "engine/io/IoSystems.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// The small test career kept as a content fixture: level 1 asks for 2 cars in 60 s.
class LevelResultScenario : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args) {
    test::StartPlayScene(app, args, GS_FIXTURE_DIR "/content");
  }
  TestApp app;
};

TEST_F(LevelResultScenario, TimeOutThenDeclineShowsTheFailedPanelAndPaysFifty) {
  Start({"--scene", "play", "--level", "1"});
  GameManager* gm = GameManager::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  ASSERT_NE(gm, nullptr);
  // Balances are taken before the level ends and compared as differences, so the test doesn't
  // depend on what the player starts with.
  const int coins = CurrencyManager::instance->GetCoins();
  const int xp = Prefs::GetInt("Xp");
  // Half a second past the 60 s limit the countdown has stopped but the offer isn't checked yet;
  // it is expected after a further 1.1 s.
  app.seconds(60.5);
  EXPECT_FALSE(TimeManager::Instance->_timeStart) << "time ran out";
  EXPECT_FALSE(gm->_canmove);
  app.seconds(1.1);
  ASSERT_TRUE(ui->ExtraLifePanel->activeSelf());
  EXPECT_TRUE(ui->ExtraTimeBtn->activeSelf());
  EXPECT_FALSE(ui->ExtraLifeBtn->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the world freezes behind the offer";
  // These five seconds pass with the time scale at 0, so a failed panel showing up here would mean
  // the level ended without an answer.
  app.seconds(5);
  EXPECT_FALSE(ui->LevelFailedPanel->activeSelf()) << "nothing happens until the player answers";

  gm->NoThanksReviveBtn();
  app.seconds(4.2);
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_EQ(ui->LevelFailRewardTxt->text, "50");
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, 50);
  EXPECT_EQ(Prefs::GetInt("Xp") - xp, 50);
  EXPECT_FALSE(gm->GameStart);
  EXPECT_EQ(Prefs::GetInt("PlaysFinished"), 1) << "a failed level is a finished play too";
}

TEST_F(LevelResultScenario, TheBotCompletesTheTestLevelAndTheNextLevelUnlocks) {
  // Set before the level starts, so that level 1 is the highest one unlocked and winning it has to
  // raise the value from 1 to 2.
  Prefs::SetInt("lvlunlock0", 1);
  Start({"--scene", "play", "--level", "1", "--autoplay"});
  GameManager* gm = GameManager::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  const int coins = CurrencyManager::instance->GetCoins();
  bool completed = false;
  // Looks once a second and stops at the first sight of the panel, since the moment of the bot's
  // win isn't fixed.
  for (int s = 0; s < 60 && !completed; ++s) {
    app.seconds(1);
    completed = ui->LevelCompletePanel->activeSelf();
  }
  ASSERT_TRUE(completed) << "cars destroyed: " << GameManager::CarsDestroyed;
  EXPECT_GE(GameManager::CarsDestroyed, 2);
  EXPECT_FALSE(gm->GameStart);
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), 2) << "winning the highest unlocked level unlocks the next";
  EXPECT_EQ(Prefs::GetInt("PlaysFinished"), 1) << "a won level counts once for the ad network's pacing";
  EXPECT_GT(CurrencyManager::instance->GetCoins(), coins);
  EXPECT_TRUE(app.log().contains("LevelIncreased"));
}

TEST_F(LevelResultScenario, AWonFirstLevelPromotesOneOfOurGamesWhoseDownloadOpensItsPage) {
  std::vector<std::string> opened;
  // Records the address instead of opening it, so the download press can be checked without
  // leaving the test.
  Application::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Start({"--scene", "play", "--level", "1", "--autoplay", "--ads", "offline"});
  Brax_Prromo* promo = Brax_Prromo::_instance;
  ASSERT_TRUE(promo);
  bool shown = false;
  // The limit is 75 s rather than 60 because the promotion comes after the level has ended.
  for (int s = 0; s < 75 && !shown; ++s) {
    app.seconds(1);
    shown = promo->adPanel->activeInHierarchy();
  }
  ASSERT_TRUE(shown) << "after the first level the promotion always comes";
  EXPECT_FALSE(GameManager::Instance->GameStart);
  promo->OnDownloadButtonClick();
  ASSERT_EQ(opened.size(), 1u);
  // The expected address is built from the promotion's own current entry, so the check holds
  // whichever game was picked.
  EXPECT_EQ(opened[0], "market://details?id=" + promo->currentUrl());
  EXPECT_FALSE(promo->adPanel->activeInHierarchy());
}

TEST_F(LevelResultScenario, ExtraTimeResumesWithAFreshCountdown) {
  Start({"--scene", "play", "--level", "1"});
  // Just past the 60.5 + 1.1 = 61.6 s at which the time-out test finds the offer up, so the extra
  // time is granted from the frozen state.
  app.seconds(61.7);
  GameManager::Instance->GiveExtraTime();
  EXPECT_FLOAT_EQ(TimeManager::Instance->_totalTime, 120);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  app.seconds(10);
  // 120 less 10 s of play; the tolerance allows for the countdown moving in whole frames.
  EXPECT_NEAR(TimeManager::Instance->_totalTime, 110, 0.1);
  EXPECT_TRUE(GameManager::Instance->GameStart);
}

TEST_F(LevelResultScenario, HomeGoesToTheMenuAndItsLevelSelectComesBackIntoPlay) {
  Start({"--scene", "play", "--level", "1"});
  GameUiManager::Instance->HomeButton(SceneIndex::Menu);
  // The scene change may take some frames, so up to 30 are run; the check after the loop tells
  // arrival from giving up.
  for (int i = 0; i < 30 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Menu; ++i) app.frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Menu);
  app.seconds(1.1);
  ASSERT_NE(MenuManager::Instance, nullptr);
  MenuManager::Instance->PlayandNextButton();
  MenuManager::Instance->CarrerModeBtn();
  MenuManager::Instance->VantorModeSelected();
  GameObject* play = GameObject::Find("PlayLevel");
  ASSERT_NE(play, nullptr);
  play->GetComponent<Button>()->onClick.Raise();
  for (int i = 0; i < 30 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Play; ++i) app.frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Play);
  app.frames(2);
  EXPECT_TRUE(GameManager::Instance->GameStart);
}

}  // namespace
}  // namespace gs
