/*
 * Runs a rewarded advertisement from the button press to the payment on the fixture's local
 * network, and checks the effect in stored values, coins, match state, notices and log. Build
 * creates the managers and the rewarded objects and waits for the first load; Watch presses and
 * lets the advertisement run out; the tests then read the result. Network settings that must
 * affect the first load have to be changed before Build. The parameterised tests put the whole
 * reward table through three endings: watched, closed early and failing network.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdsManager.h"
#include "progression/RewardAdPanels.h"
#include "ads/RewardedAdManager.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "support/AdsFixture.h"

namespace gs {
namespace {

AdNetworkSettings Resolving() {
  AdNetworkSettings s = test::TestAdSettings();
  s.autoResolve = true;  // as headless: each advertisement ends by itself
  return s;
}

// The play scene's managers, the rewarded flow and its panels, over the local network.
class RewardedFlow : public test::AdsTest {
 public:
  RewardedFlow() : AdsTest(Resolving()) {
    Prefs::SetInt("ModeToPlay", 2);  // neither mode: the managers stay idle
    app.scenes().Register(2, "play", [](SceneBuilder& b) { b.Step([] {}); });
  }
  // Both hosts are created inactive and switched on at the end, so the ids, panels and coin
  // defaults are in place before any component becomes active.
  void Build(bool inPlayScene = false) {
    if (inPlayScene) SceneManager::LoadSceneNow(2);
    GameObject* root = GameObject::Create("Managers", nullptr, false);
    gm = root->AddComponent<GameManager>();
    timer = root->AddComponent<TimeManager>();
    ui = root->AddComponent<GameUiManager>();
    currency = root->AddComponent<CurrencyManager>();
    currency->_coinsPref = "coins";
    // The 500 coins are the base of every coin total below: the free coins add 1000, which gives
    // 1500.
    currency->SetDefaults(500, 50);
    GameObject* ads = GameObject::Create("RewardedAds", nullptr, false);
    rewarded = ads->AddComponent<RewardedAdManager>();
    rewarded->rewardedAdId = "unit-rewarded";
    rewarded->testRewardedAdId = "test-rewarded";
    panels = ads->AddComponent<RewardAdPanels>();
    panels->reward = GameObject::Create("reward", &ads->transform(), false);
    panels->skipped = GameObject::Create("skipped", &ads->transform(), false);
    panels->failed = GameObject::Create("failed", &ads->transform(), false);
    root->SetActive(true);
    ads->SetActive(true);
    app.seconds(0.7);  // the first rewarded advertisement loads
  }
  // A reward button pressed, and the advertisement run to its end (or its early close).
  void Watch(int n) {
    // 5.2 s ends just after the advertisement, which other tests find finished at 5.05 s, and
    // before the shortest notice (one second) goes, so a caller can still see the notice.
    rewarded->ShowRewardedAd(n);
    app.seconds(5.2);
  }
  bool shown(const Handle<GameObject>& h) const { return h && h->activeSelf(); }
  int coins() const { return currency->GetCoins(); }

  GameManager* gm = nullptr;
  TimeManager* timer = nullptr;
  GameUiManager* ui = nullptr;
  CurrencyManager* currency = nullptr;
  RewardedAdManager* rewarded = nullptr;
  RewardAdPanels* panels = nullptr;
  // Counters raised by the callbacks that EveryReward::Run installs; tests that never call Run
  // leave them at 0.
  int arena = 0, roster = 0, offerClosed = 0;
};

struct RewardCase {
  int number;
  const char* name;
  std::function<void(RewardedFlow&)> arrange;  // before the press
  // Totals are compared for equality where possible, so a reward paid twice fails as well: 2500
  // coins is not 1500.
  std::function<bool(RewardedFlow&)> paid;     // the reward's effect is there, once
};

class EveryReward : public RewardedFlow, public ::testing::WithParamInterface<RewardCase> {
 protected:
  // Runs the case's advertisement; the multipliers pay 2 s after the advertisement.
  void Run() {
    // Build comes first because the case's arrange step writes to the managers that it creates.
    Build();
    RewardAdPanels::_FmManager = [this] { ++arena; };
    RewardAdPanels::_playerSelManager = [this] { ++roster; };
    RewardAdPanels::WatchAdPanelBackButton = [this] { ++offerClosed; };
    before = coins();
    GetParam().arrange(*this);
    Watch(GetParam().number);
    // Read before the extra wait: by the end of those 2.5 s even a two-second notice has gone.
    sawSuccess = shown(panels->reward);
    app.seconds(2.5);
  }
  int before = 0;
  bool sawSuccess = false;
};

// The number is both what the button passes and the index into RewardAdPanels::paid. The name
// becomes the test's suffix, so it must be unique and hold only letters and digits.
const RewardCase kRewards[] = {
    {0, "Rage", [](RewardedFlow&) {},
     [](RewardedFlow& f) { return Prefs::GetInt("RageAbility", -1) == 1 && f.offerClosed == 1; }},
    {1, "Beam", [](RewardedFlow&) {},
     [](RewardedFlow& f) { return Prefs::GetInt("BeamAbility", -1) == 1 && f.offerClosed == 1; }},
    {2, "FreeCoinsMenu", [](RewardedFlow&) {}, [](RewardedFlow& f) { return f.coins() == 1500; }},
    {3, "Double",
     [](RewardedFlow& f) {
       // The match reward is already in the balance when the button is pressed: 500 + 100 = 600.
       // Doubling pays the same 100 again, so 700 coins and a total of 200.
       f.ui->TotalReward = 100;
       f.currency->AddCoins(100);
     },
     [](RewardedFlow& f) { return f.coins() == 700 && f.ui->TotalReward == 200; }},
    {4, "Triple",
     [](RewardedFlow& f) {
       // Same start as the double, but two more shares are paid: 600 + 200 = 800, and the total
       // shown becomes 300.
       f.ui->TotalReward = 100;
       f.currency->AddCoins(100);
     },
     [](RewardedFlow& f) { return f.coins() == 800 && f.ui->TotalReward == 300; }},
    {5, "FreeCoinsPlay", [](RewardedFlow&) {}, [](RewardedFlow& f) { return f.coins() == 1500; }},
    {6, "ArenaDouble", [](RewardedFlow&) {}, [](RewardedFlow& f) { return f.arena == 1; }},
    {7, "Revive",
     [](RewardedFlow& f) {
       f.gm->GameStart = false;
       f.timer->_totalTime = 100;  // killed with time on the clock
       // The revive offer leaves time stopped, so the reward has to bring the scale back to 1 as
       // well as restart the match.
       Time::setTimeScale(0);
     },
     [](RewardedFlow& f) { return f.gm->GameStart && Time::timeScale() == 1; }},
    {8, "ExtraTime",
     [](RewardedFlow& f) {
       // The clock runs again once the reward is paid and keeps counting until Run returns, hence
       // a lower bound in the check and not an exact time.
       f.timer->_totalTime = 0;
       Time::setTimeScale(0);
     },
     [](RewardedFlow& f) { return f.timer->_totalTime > 110 && f.timer->_timeStart && Time::timeScale() == 1; }},
    {9, "RosterUnlock", [](RewardedFlow&) {}, [](RewardedFlow& f) { return f.roster == 1; }},
    {10, "FreeSpin", [](RewardedFlow&) {}, [](RewardedFlow&) { return Prefs::GetInt("hasFreeSpin") == 1; }},
};

TEST_P(EveryReward, AWatchedAdvertisementPaysItOnceWithTheSuccessNotice) {
  Run();
  EXPECT_TRUE(GetParam().paid(*this));
  EXPECT_TRUE(sawSuccess);
  // The count is kept per reward number, so this also fails if the payment was booked under
  // another number.
  EXPECT_EQ(RewardAdPanels::paid[static_cast<size_t>(GetParam().number)], 1);
  EXPECT_TRUE(app.log().contains("RewardGiven"));
  EXPECT_FALSE(app.log().contains("ERROR"));
}

// The negated check holds because no case starts out satisfied: Double, for example, stays at 600
// coins with a total of 100, and Rage still reads its default of -1.
TEST_P(EveryReward, AnAdvertisementClosedEarlyPaysNothing) {
  net.settings().skipRewarded = true;
  Run();
  EXPECT_FALSE(GetParam().paid(*this));
  EXPECT_FALSE(sawSuccess);
  EXPECT_EQ(RewardAdPanels::paid[static_cast<size_t>(GetParam().number)], 0);
}

TEST_P(EveryReward, AFailingNetworkPaysNothing) {
  // Set before Run, so the load inside Build already fails and the press finds nothing to show,
  // which is what logs NotLoaded.
  net.settings().ApplyMode("fail");
  Run();
  EXPECT_FALSE(GetParam().paid(*this));
  EXPECT_FALSE(sawSuccess);
  EXPECT_TRUE(app.log().contains("NotLoaded"));
}

INSTANTIATE_TEST_SUITE_P(Numbers, EveryReward, ::testing::ValuesIn(kRewards),
                         [](const auto& info) { return std::string(info.param.name); });

// The two reads lie either side of the notice's end: visible at 5.05 s, gone at 6.15 s. The reward
// adds to the stored count and does not overwrite it with 1.
TEST_F(RewardedFlow, RageWithThreeStoredMakesFourAndItsNoticeGoesAfterOneSecond) {
  Prefs::SetInt("RageAbility", 3);
  Build();
  rewarded->ShowRewardedAd(0);
  app.seconds(5.05);
  ASSERT_TRUE(shown(panels->reward));
  EXPECT_EQ(Prefs::GetInt("RageAbility"), 4);
  app.seconds(1.1);
  EXPECT_FALSE(shown(panels->reward));
}

TEST_F(RewardedFlow, FreeCoinsRaiseTheCoinChangeSoEveryDisplayUpdates) {
  Build();
  int changes = 0;
  // Subscribed after Build, so changes made while the managers start are not counted.
  CurrencyManager::coinsChangedEvent.Subscribe([&](const std::string&) { ++changes; });
  Watch(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(coins(), 1500);
}

// Visible at 6.55 s and gone at 7.15 s, which places the end about two seconds after the
// advertisement closes.
TEST_F(RewardedFlow, TheSuccessNoticeStaysTwoSeconds) {
  Build();
  rewarded->ShowRewardedAd(10);
  app.seconds(5.05);
  ASSERT_TRUE(shown(panels->reward));
  app.seconds(1.5);
  EXPECT_TRUE(shown(panels->reward));
  app.seconds(0.6);
  EXPECT_FALSE(shown(panels->reward));
}

TEST_F(RewardedFlow, ARewardWithoutItsTargetOrAnUnknownNumberLogsAnErrorAndShowsNoSuccess) {
  Build();
  // 6 and 9 pay through callbacks that this test does not install, and 11 is past the last reward.
  // The log is cleared on each pass so that an error belongs to the number just pressed.
  for (int n : {6, 9, 11}) {
    app.log().clear();
    Watch(n);
    EXPECT_TRUE(app.log().contains("ERROR: Reward " + std::to_string(n))) << n;
    EXPECT_FALSE(shown(panels->reward)) << n;
    app.seconds(0.7);  // the next advertisement loads
  }
  // The frame lets the destruction take effect; the press must then find no GameManager to revive.
  Destroy(gm->gameObject());
  frame();
  app.log().clear();
  Watch(7);
  EXPECT_TRUE(app.log().contains("ERROR: Reward 7 not paid: the play driver is not in this scene"));
  EXPECT_FALSE(shown(panels->reward));
}

TEST_F(RewardedFlow, AnAdvertisementClosedEarlyIsReplacedSoTheNextPressShowsOne) {
  net.settings().skipRewarded = true;
  Build();
  Watch(5);
  EXPECT_EQ(coins(), 500);
  // Switched off before the wait, so the replacement can be watched to its end: the balance goes
  // from 500 to 1500 on the second press alone.
  net.settings().skipRewarded = false;
  app.seconds(0.7);
  app.log().clear();
  Watch(5);
  EXPECT_TRUE(app.log().contains("AdLoaded"));
  EXPECT_FALSE(app.log().contains("NotLoaded"));
  EXPECT_EQ(coins(), 1500);
}

TEST_F(RewardedFlow, ThePressWhileAnAdvertisementIsOnScreenIsIgnoredAndTheFirstNumberPays) {
  Build();
  gm->GameStart = false;
  rewarded->ShowRewardedAd(7);
  app.seconds(1);
  rewarded->ShowRewardedAd(5);
  // 1 s + 4.5 s is past the end of the first advertisement. Had the second press replaced the
  // number, the coins would read 1500 and the match would still be stopped.
  app.seconds(4.5);
  EXPECT_TRUE(gm->GameStart) << "the revive was paid";
  EXPECT_EQ(coins(), 500) << "the second press paid nothing";
  EXPECT_EQ(net.shown(AdFormat::Rewarded), 1);
}

TEST_F(RewardedFlow, TwoRewardsInARowOnceTheNextLoadHasFinished) {
  Build();
  Watch(5);
  // Without this wait the second press would come before the next advertisement has loaded. With
  // it, 500 + 1000 + 1000 = 2500.
  app.seconds(0.7);
  Watch(5);
  EXPECT_EQ(coins(), 2500);
}

TEST_F(RewardedFlow, WithNoAdvertisementThePlaySceneSaysSoForTwoSeconds) {
  net.SetReachable(false);
  // Loads scene 2, the number registered as the play scene, which is the condition for the failure
  // notice. The network was made unreachable first, so nothing loads in Build.
  Build(true);
  rewarded->ShowRewardedAd(7);
  frame();
  EXPECT_TRUE(shown(panels->failed));
  EXPECT_TRUE(app.log().contains("NotLoaded"));
  app.seconds(2.1);
  EXPECT_FALSE(shown(panels->failed));
  EXPECT_EQ(RewardAdPanels::paid[7], 0);
}

TEST_F(RewardedFlow, OutsideThePlaySceneAMissingAdvertisementShowsNoNotice) {
  net.SetReachable(false);
  // The counterpart of the test above: the same missing advertisement is still logged, but no
  // panel opens outside the play scene.
  Build(false);
  rewarded->ShowRewardedAd(2);
  frame();
  EXPECT_FALSE(shown(panels->failed));
  EXPECT_TRUE(app.log().contains("NotLoaded"));
}

TEST_F(RewardedFlow, TestAdsUseTheTestRewardedUnit) {
  GameObject* g = GameObject::Create("AdsManager");
  // Must be set before Build, since the first load happens there and the unit id is chosen for it.
  g->AddComponent<AdsManager>()->showTestAds = true;
  Build();
  EXPECT_TRUE(app.log().contains("rewarded loaded (test-rewarded)"));
}

}  // namespace
}  // namespace gs
