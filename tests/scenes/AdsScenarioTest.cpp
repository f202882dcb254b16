/*
 * Runs the play scene against the local ad network and checks what advertising does to the game:
 * extra time, multiplied rewards, interstitials and the menu's banner. Start turns command-line
 * arguments into a set-up game with the scene loaded; the tests then advance time on the app and
 * raise button events directly. Outcomes are read from the scene's singletons, the network and the
 * counts of paid rewards. Those singletons exist only after Start, so it comes first in each test.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "progression/RewardAdPanels.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "shell/CommandLine.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/render/DevOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuManager.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// The real play scene over the local ad network, headless as the game runs it: the test
// career's level 1 asks for 2 cars in 60 s.
class AdsScenario : public ::testing::Test {
 protected:
  // The app is built together with the fixture, so options such as the seed must arrive through
  // the constructor; Start would be too late.
  explicit AdsScenario(TestAppOptions o = {}) : app(o) {}
  void Start(std::vector<std::string> args) {
    InstallIoSystems(app);
    // The defaults go in front of the test's own arguments. A test that passes --level 2 therefore
    // parses --level 1 first and relies on the later value winning.
    args.insert(args.begin(), {"--headless", "--scene", "play", "--level", "1", "--consent", "yes"});
    ParseResult r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options, GS_FIXTURE_DIR "/content"), 0);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    // Gives the loaded scene one frame before a test looks at its objects.
    app.frames(1);
  }
  // Raises the click event without a pointer, so a panel lying over the button would not stop it;
  // the assertion only makes sure that the button is active.
  static void Press(const Handle<GameObject>& button) {
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the button is on screen";
    button->GetComponent<Button>()->onClick.Raise();
  }
  LocalAdNetwork& net() { return *LocalAdNetwork::current(); }
  TestApp app;
};

TEST_F(AdsScenario, TheCountdownRunsOutAndARewardedAdvertisementBuysExtraTime) {
  Start({});
  GameUiManager* ui = GameUiManager::Instance;
  // Just past the level's 60 s, when the extra-life offer is up and has stopped the clock.
  app.seconds(61.7);
  ASSERT_TRUE(ui->ExtraLifePanel->activeSelf());
  ASSERT_EQ(Time::timeScale(), 0.0f);
  Press(ui->ExtraTimeBtn);
  app.frames(2);
  ASSERT_TRUE(net().fullScreenShowing()) << "the advertisement plays over the frozen world";
  EXPECT_EQ(net().showingFormat(), AdFormat::Rewarded);
  // The world stands at time scale 0, yet the advertisement ends within these 5.1 s, so its
  // countdown cannot hang on game time.
  app.seconds(5.1);
  EXPECT_FALSE(net().fullScreenShowing());
  EXPECT_EQ(RewardAdPanels::paid[8], 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->ExtraLifePanel->activeSelf());
  EXPECT_TRUE(RewardAdPanels::instance->reward->activeSelf()) << "the success notice";
  app.seconds(10);
  // Ten seconds of play leave about 110 s, so the clock resumed near 120.
  EXPECT_NEAR(TimeManager::Instance->_totalTime, 110, 0.5) << "the level goes on";
  EXPECT_TRUE(TimeManager::Instance->_timeStart);
  EXPECT_TRUE(GameManager::Instance->GameStart);
  EXPECT_FALSE(RewardAdPanels::instance->reward->activeSelf());
  nlohmann::json report = Report::Build();
  EXPECT_EQ(report["ads"]["rewardsPaid"]["8"], 1);
  EXPECT_EQ(report["ads"]["shown"]["rewarded"], 1);

  // The F1 overlay: what is held per format, then the last ten advertising events.
  std::vector<std::string> lines = DevOverlay::Lines(FrameTimer{});
  auto at = std::find(lines.begin(), lines.end(), "ads:");
  ASSERT_NE(at, lines.end());
  // Steps from the heading to the line of held advertisements; the check comes before the
  // dereference, in case the heading is the last line.
  ASSERT_NE(++at, lines.end());
  EXPECT_NE(at->find("rewarded 1"), std::string::npos) << *at << ": the next one loaded";
  // Counts the lines after the held ones. With 27 lines and the held line at index 21, 27 - 21 - 1
  // gives 5 events.
  EXPECT_GE(lines.end() - at - 1, 5) << "the events so far";
  EXPECT_NE(lines.back().find("rewarded"), std::string::npos) << lines.back();
}

TEST_F(AdsScenario, OfflineTheOfferSaysNoAdvertisementAndTheLevelCanStillEnd) {
  Start({"--ads", "offline"});
  GameUiManager* ui = GameUiManager::Instance;
  app.seconds(61.7);
  Press(ui->ExtraTimeBtn);
  app.frames(1);
  EXPECT_FALSE(net().fullScreenShowing());
  EXPECT_TRUE(RewardAdPanels::instance->failed->activeSelf()) << "no advertisement";
  // Reward 8 is the one the extra-time button pays in the test above; without an advertisement it
  // must stay unpaid.
  EXPECT_EQ(RewardAdPanels::paid[8], 0);
  GameManager::Instance->NoThanksReviveBtn();
  app.seconds(4.2);
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
}

TEST_F(AdsScenario, TheServiceOutlivesThePlaySceneAndTheMenuShowsItsBannerUntilPlayIsPressed) {
  Start({});
  // Kept to compare identity later: a second service taking over in the menu would change this
  // pointer.
  AdsManager* service = AdsManager::instance;
  ASSERT_NE(service, nullptr);
  GameUiManager::Instance->HomeButton(SceneIndex::Menu);
  for (int i = 0; i < 60 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Menu; ++i) app.frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Menu);
  EXPECT_EQ(AdsManager::instance, service) << "the first ad service survives; the menu's removes itself";
  app.seconds(0.7);
  EXPECT_EQ(net().bannersOnScreen(), 1) << "the menu's banner";
  app.seconds(0.5);  // the main panel is up
  MenuManager::Instance->PlayandNextButton();
  MenuManager::Instance->CarrerModeBtn();
  MenuManager::Instance->VantorModeSelected();
  // Whether one comes up is left open, and the test holds either way. The menu must be uncovered
  // before play is pressed.
  if (net().fullScreenShowing()) {  // the career button's interstitial
    app.seconds(3.1);
    net().PressClose();
    app.frames(1);
  }
  Button* play = GameObject::Find("PlayLevel")->GetComponent<Button>();
  play->onClick.Raise();
  app.frames(1);
  // Checked one frame after the press, so the banner must close at once and not merely disappear
  // with the menu scene.
  EXPECT_EQ(net().bannersOnScreen(), 0) << "closed on the way to the play scene";
  for (int i = 0; i < 60 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Play; ++i) app.frames(1);
  EXPECT_EQ(AdsManager::instance, service);
}

// A fixture of its own because the seed decides whether the win asks for an interstitial, and it
// has to be fixed before the app is built.
class AdsLevelTwoScenario : public AdsScenario {
 protected:
  AdsLevelTwoScenario() : AdsScenario(TestAppOptions{1, false}) {}  // this seed draws the interstitial
};

TEST_F(AdsLevelTwoScenario, AWonLevelShowsTheInterstitialItsDrawAsksForOverTheResult) {
  // Unpaced, since the pacing rules could otherwise refuse the interstitial and hide what the draw
  // asked for.
  Start({"--level", "2", "--ads", "unpaced"});
  app.seconds(1);
  GameManager::Instance->LevelCompleted();
  // The two waits bracket the delay after the win: nothing at 7.9 s, the interstitial by 8.1 s.
  app.seconds(7.9);
  EXPECT_FALSE(net().fullScreenShowing());
  app.seconds(0.2);
  ASSERT_TRUE(net().fullScreenShowing());
  EXPECT_EQ(net().showingFormat(), AdFormat::Interstitial);
  EXPECT_TRUE(app.log().contains("Showing interstitial ad."));
  EXPECT_FALSE(app.log().contains("Ad: interstitial")) << "a real call, no longer a log line";
  app.seconds(3.1);
  EXPECT_FALSE(net().fullScreenShowing()) << "headless, it ends after its countdown";
  EXPECT_TRUE(GameUiManager::Instance->LevelCompletePanel->activeSelf());
}

// Fixes another seed, so the bot's run and the drawn multiplier repeat from one run to the next.
class AdsWinScenario : public AdsScenario {
 protected:
  AdsWinScenario() : AdsScenario(TestAppOptions{10, false}) {}
};

TEST_F(AdsWinScenario, TheLevelIsWonAndTheMultipliedRewardIsPaid) {
  Start({"--autoplay"});
  GameUiManager* ui = GameUiManager::Instance;
  bool completed = false;
  for (int s = 0; s < 60 && !completed; ++s) {
    app.seconds(1);
    completed = ui->LevelCompletePanel->activeSelf();
  }
  ASSERT_TRUE(completed);
  // The win offers one of the two multipliers, drawn at random: x2 (reward 3) or x3 (reward 4).
  const auto& offers = GameManager::Instance->RewardXBtns;
  // Takes the second offer whenever the first is not active; the assertion below catches the case
  // where neither is.
  const int shown = offers.at(0)->activeSelf() ? 0 : 1;
  Handle<GameObject> offer = offers.at(static_cast<size_t>(shown));
  ASSERT_TRUE(offer && offer->activeSelf()) << "the win offers a multiplied reward";
  const int k = shown == 0 ? 2 : 3;
  // Both values are read before the press, as the payment changes them.
  const int reward = ui->TotalReward;
  const int coins = CurrencyManager::instance->GetCoins();
  Press(offer);
  app.seconds(5.2);
  EXPECT_EQ(RewardAdPanels::paid[shown == 0 ? 3 : 4], 1);
  // The payment is counted when the advertisement ends; the totals are given another 2.2 s to
  // reach their final value.
  app.seconds(2.2);
  EXPECT_EQ(ui->TotalReward, k * reward);
  EXPECT_EQ(ui->TotalRewardTxt->text, std::to_string(k * reward));
  // The plain reward is already among the coins, so only the rest is added: a reward of 100
  // tripled shows 300 and adds 200.
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, (k - 1) * reward) << "the paid reward became k times it";
  EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
}  // namespace gs
