/*
 * Follows a run of level 1 from play to its end and checks that the report's result, the banner
 * and the panels agree at each stage. Wins are made by setting the destroyed-car counter and
 * asking LevelObjChecker to look at it; losses come from letting the 60 s clock run out. The tests
 * read the state through Result and Banner between steps of simulated time, so the step lengths
 * matter: many aim at a short gap between two events. A second, parameterised fixture reuses the
 * set-up to try the pause keys.
 */
#include <gtest/gtest.h>

#include <functional>

#include "arena/xpAnimal.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/ResultBanner.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// The small test career: level 1 asks for 2 cars in 60 s.
class PlayResultScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartPlayScene(app, {"--scene", "play", "--level", "1"}, GS_FIXTURE_DIR "/content");
  }
  // Builds a new report on each call, so the answer belongs to the current moment and must be
  // asked for again after time has passed.
  std::string Result() { return Report::Build()["result"].get<std::string>(); }
  // An empty string means either that there is no banner object or that it is not showing; the
  // tests treat both as nothing on screen.
  std::string Banner() {
    ResultBanner* b = ResultBanner::Instance;
    return b && b->showing() ? b->text->text : "";
  }
  TestApp app;
};

TEST_F(PlayResultScenario, AWonLevelReportsWonWithBothBalancesAndBannersTheWin) {
  app.seconds(7);
  EXPECT_EQ(Result(), "playing");
  EXPECT_EQ(Banner(), "");
  // Two is exactly what the level asks for. The counter is written directly, so UpdateObjectives
  // is called to have it compared with the goal.
  GameManager::CarsDestroyed = 2;
  LevelObjChecker::Instance->UpdateObjectives();
  app.seconds(1);
  EXPECT_EQ(Result(), "won");
  EXPECT_EQ(Banner(), "LEVEL COMPLETE") << "shown over the win camera";
  app.seconds(8.5);
  ASSERT_TRUE(GameUiManager::Instance->LevelCompletePanel->activeSelf());
  EXPECT_EQ(Banner(), "") << "gone by the time the result panel is up";
  nlohmann::json j = Report::Build();
  EXPECT_EQ(j["result"], "won");
  EXPECT_EQ(j["coins"], CurrencyManager::instance->GetCoins());
  EXPECT_EQ(j["crystals"], CurrencyManager::instance->GetGems());
}

TEST_F(PlayResultScenario, ARunOutOfTimeGoesThroughTheSecondChanceToFailedWithTimesUpBanners) {
  // Just 0.3 s past the 60 s clock, inside the gap where time is up but the offer has not come. A
  // longer step would miss the banner.
  app.seconds(60.3);
  EXPECT_EQ(Result(), "second-chance");
  EXPECT_EQ(Banner(), "TIME'S UP") << "in the second before the offer";
  app.seconds(1.5);
  ASSERT_TRUE(GameUiManager::Instance->ExtraLifePanel->activeSelf());
  EXPECT_EQ(Result(), "second-chance");
  GameManager::Instance->NoThanksReviveBtn();
  // One frame is enough for the result to change, while the failed panel needs the seconds waited
  // below; the result must not depend on the panel being up.
  app.frames(1);
  EXPECT_EQ(Result(), "failed");
  EXPECT_EQ(Banner(), "TIME'S UP") << "over the wait before the failed panel";
  app.seconds(4.2);
  EXPECT_TRUE(GameUiManager::Instance->LevelFailedPanel->activeSelf());
  EXPECT_EQ(Result(), "failed");
}

TEST_F(PlayResultScenario, TakingTheExtraTimeIsPlayingAgain) {
  app.seconds(62);
  ASSERT_EQ(Result(), "second-chance");
  // The extra time is granted directly, without the advertisement or purchase that leads to it in
  // play.
  GameManager::Instance->GiveExtraTime();
  app.frames(1);
  EXPECT_EQ(Result(), "playing");
}

// The press is a function because the inputs differ in shape: a key is one tap, a pad button a
// separate down and up.
struct PauseKey {
  const char* label;
  std::function<void(InputInjector&)> press;
};

// PlayResultScenario is a plain fixture, so WithParamInterface is added to give TEST_P its
// GetParam while SetUp and the helpers are inherited.
class PauseKeyScenario : public PlayResultScenario, public ::testing::WithParamInterface<PauseKey> {};

TEST_P(PauseKeyScenario, PausesPlayAsTheButtonWouldAndResumesFromThePausePanel) {
  GameUiManager* ui = GameUiManager::Instance;
  app.seconds(7);
  InputInjector input;
  GetParam().press(input);
  app.frames(3);
  ASSERT_TRUE(ui->PausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(TimeManager::Instance->_timeStart) << "the pause button's own handler stopped the clock";
  // The pause shows an interstitial, which takes every key until it is closed.
  for (int i = 0; i < 40 && Input::held(); ++i) {
    app.seconds(0.5);
    if (LocalAdNetwork* n = LocalAdNetwork::current()) n->PressClose();
  }
  app.frames(2);
  ASSERT_FALSE(Input::held());
  // The same key must now resume. With input still held the press would be swallowed, which is why
  // that is asserted first.
  GetParam().press(input);
  app.frames(3);
  EXPECT_FALSE(ui->PausePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PauseKeyScenario,
    ::testing::Values(PauseKey{"Escape", [](InputInjector& i) { i.TapKey(Key::Escape); }},
                      PauseKey{"P", [](InputInjector& i) { i.TapKey(Key::P); }},
                      PauseKey{"PadStart", [](InputInjector& i) {
                                 // Both calls are made before the next frame runs, which makes
                                 // this the pad's counterpart of TapKey.
                                 i.PadButtonDown(0, PadButton::Start);
                                 i.PadButtonUp(0, PadButton::Start);
                               }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayResultScenario, EscapeDoesNotPauseOnceTheRunIsOver) {
  app.seconds(7);
  GameManager::CarsDestroyed = 2;
  LevelObjChecker::Instance->UpdateObjectives();
  app.seconds(2);
  InputInjector input;
  input.TapKey(Key::Escape);
  app.frames(3);
  EXPECT_FALSE(GameUiManager::Instance->PausePanel->activeSelf());
  // Rules out only a stopped world; the speed after a win is not tied to 1 here.
  EXPECT_NE(Time::timeScale(), 0.0f);
}

// The first seconds: the objective cards show during the intro, then go into the
// objectives panel; none stays over the screen once play has started.
TEST_F(PlayResultScenario, TheObjectiveCardsGoIntoTheObjectivesPanelOnceTheIntroIsOver) {
  GameUiManager* ui = GameUiManager::Instance;
  app.seconds(5.5);
  ASSERT_TRUE(GameManager::Instance->isPlayCutScene);
  ASSERT_TRUE(ui->CarStartObj->activeInHierarchy()) << "the level's card during the intro";
  app.seconds(1.2);  // the intro ends at 6 s
  ASSERT_FALSE(GameManager::Instance->isPlayCutScene);
  EXPECT_TRUE(GameManager::Instance->LevelTasks->activeInHierarchy());
  EXPECT_FALSE(ui->CarStartObj->activeInHierarchy()) << "gone into the panel";
  // Looks at each of 600 frames, about 10 s of play, because a card that flashed up at full size
  // for a moment would be missed by a single look at the end.
  for (int f = 0; f < 60 * 10; ++f) {
    app.frames(1);
    for (const Handle<GameObject>* card : {&ui->CarStartObj, &ui->BuilStartObj, &ui->LevelStrtObj})
      if ((*card)->activeInHierarchy()) {
        ASSERT_LT((*card)->transform().localScale().x, 1.0f) << "a card after the intro only flies to the panel";
      }
  }
}

TEST_F(PlayResultScenario, TheTimesUpBannerGivesWayToTheOffersButtons) {
  app.seconds(60.3);
  ASSERT_EQ(Banner(), "TIME'S UP");
  // Now 61.6 s in: the offer, which comes about a second after the clock runs out, is up and must
  // have replaced the banner.
  app.seconds(1.3);
  ASSERT_TRUE(GameUiManager::Instance->ExtraLifePanel->activeSelf());
  EXPECT_EQ(Banner(), "") << "not drawn over +120 s (AD) or NO THANKS";
}

}  // namespace
}  // namespace gs
