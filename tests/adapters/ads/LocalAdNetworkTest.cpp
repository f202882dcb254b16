/*
 * Drives the local ad network through the public ad classes and checks the callbacks, counters and
 * event log that come back. A typical test starts a load, runs the app's clock past the load
 * latency, shows the ad, and closes it with net.PressClose once its countdown is over. The base
 * fixture keeps the latest load's outcome in loaded and error, so tests that load several times
 * have to mind what an earlier load left there. A second fixture adds the frequency caps, where
 * requests also carry a count of finished plays and a consent value.
 */
#include <gtest/gtest.h>

#include <optional>

#include "adapters/ads/MobileAds.h"
#include "adapters/ads/SecondNetworkAds.h"
#include "engine/hub/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "support/AdsFixture.h"

namespace gs {
namespace {

class LocalAdNetworkTest : public test::AdsTest {
 protected:
  // Loads on a network that was never initialised fail, so the base fixture does this once for its
  // tests.
  LocalAdNetworkTest() { MobileAds::Initialize({}); }

  // Loads an interstitial for `unit`; the result lands in `loaded` / `error`.
  void LoadInterstitial(const std::string& unit) {
    // The callback overwrites loaded with every result but writes error only when there is one, so
    // an old error survives a later success until it is reset. It captures this, so the fixture
    // has to outlive a pending load.
    InterstitialAd::Load(unit, AdRequest{}, [this](std::shared_ptr<InterstitialAd> ad, const LoadAdError* e) {
      loaded = ad;
      if (e) error = *e;
    });
  }
  std::shared_ptr<InterstitialAd> loaded;
  std::optional<AdError> error;
};

TEST_F(LocalAdNetworkTest, ALoadResolvesAfterItsLatencyInRealTimeEvenWhenTheGameIsFrozen) {
  // With game time frozen, only a latency measured in real time can run out. The two waits bracket
  // it: nothing at 0.4 s, an ad at 0.4 + 0.2 = 0.6 s, which is why other tests wait 0.6 s after a
  // load.
  Time::setTimeScale(0);
  LoadInterstitial("unit-inter");
  app.seconds(0.4);
  EXPECT_EQ(loaded, nullptr) << "not before the latency";
  app.seconds(0.2);
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(error);
  EXPECT_TRUE(loaded->CanShowAd());
  EXPECT_EQ(net.held(AdFormat::Interstitial), 1);
}

// One row for each way a load can fail. The mode goes through the same ApplyMode path as the
// command-line option, and the message is only a fragment to look for in the error's text, not the
// whole of it.
struct FailureCase {
  const char* name;
  const char* mode;   // --ads
  const char* unit;
  int code;
  const char* message;
};

class LoadFailures : public LocalAdNetworkTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailures, CarryTheirCodeAndMessage) {
  const FailureCase& c = GetParam();
  net.settings().ApplyMode(c.mode);
  // Reachability is handed to the network explicitly, so the offline row does not depend on the
  // network rereading its settings.
  net.SetReachable(net.settings().reachable);
  LoadInterstitial(c.unit);
  app.seconds(0.6);
  EXPECT_EQ(loaded, nullptr);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, c.code);
  EXPECT_NE(error->ToString().find(c.message), std::string::npos) << error->ToString();
  EXPECT_EQ(net.held(AdFormat::Interstitial), 0);
}

// The UnknownUnit row runs in fill mode, so its failure can come only from the unit name and not
// from the simulated conditions.
INSTANTIATE_TEST_SUITE_P(Cases, LoadFailures,
                         ::testing::Values(FailureCase{"NoFill", "nofill", "unit-inter", 3, "No fill."},
                                           FailureCase{"Offline", "offline", "unit-inter", 2, "not reachable"},
                                           FailureCase{"Internal", "fail", "unit-inter", 0, "Internal error."},
                                           FailureCase{"UnknownUnit", "fill", "sample-unit", 1, "unknown ad unit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdNetworkTest, HalfFillServesEveryOtherLoadWithoutTouchingTheGameRandom) {
  // Four loads at a fill of 0.5 must give exactly 2 ads. Independent random draws could give any
  // number from 0 to 4, so the exact count pins down the alternation.
  net.settings().of(AdFormat::Interstitial).fill = 0.5f;
  int filled = 0;
  for (int i = 0; i < 4; ++i) {
    // Cleared on each pass, so that a load whose callback never came cannot count the previous ad
    // a second time.
    loaded.reset();
    error.reset();
    LoadInterstitial("unit-inter");
    app.seconds(0.6);
    filled += loaded ? 1 : 0;
  }
  EXPECT_EQ(filled, 2);
}

TEST_F(LocalAdNetworkTest, BeforeInitialisationLoadsFail) {
  // Constructing a network is enough to make the static Load calls reach it, and this one has not
  // been initialised although net has. The failure is expected after a single BeginFrame, with no
  // latency to wait out.
  LocalAdNetwork fresh(test::TestAdSettings());  // a second network replaces the current one
  LoadInterstitial("unit-inter");
  fresh.BeginFrame();
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find("not initialised"), std::string::npos);
}

TEST_F(LocalAdNetworkTest, AnInterstitialCountsDownInRealTimeAndTakesThePointer) {
  int under = 0;
  GameObject* canvas = ui::CreateCanvas("Game", 10);
  // The button fills the canvas, so a click that got past the creative would raise under wherever
  // it landed.
  ui::AddButton(canvas, "Under", ui::Place::Fill(), "UNDER", [&] { ++under; });
  LoadInterstitial("unit-inter");
  app.seconds(0.6);
  int opened = 0, closed = 0;
  loaded->OnAdFullScreenContentOpened.Subscribe([&] { ++opened; });
  loaded->OnAdFullScreenContentClosed.Subscribe([&] { ++closed; });
  // Frozen after the load and before the show, so the countdown has only real time to run on.
  Time::setTimeScale(0);
  loaded->Show();
  frame();
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(net.fullScreenShowing());
  ASSERT_NE(net.creativeObject(), nullptr);
  EXPECT_TRUE(net.creativeObject()->activeInHierarchy());
  ClickAt({640, 360});
  EXPECT_EQ(under, 0) << "the creative covers the game";
  // This press comes about one frame into the countdown and must do nothing. The same press after
  // 3 more seconds closes the ad.
  net.PressClose();
  frame();
  EXPECT_EQ(closed, 0) << "no close before the countdown";
  app.seconds(3);
  net.PressClose();
  frame();
  EXPECT_EQ(closed, 1) << "the countdown runs at time scale 0";
  EXPECT_FALSE(net.creativeObject()->activeInHierarchy());
  EXPECT_FALSE(loaded->CanShowAd()) << "shown once";
}

TEST_F(LocalAdNetworkTest, ASecondFullScreenAdIsRefusedWhileOneIsOnScreen) {
  LoadInterstitial("unit-inter");
  std::shared_ptr<AppOpenAd> appOpen;
  AppOpenAd::Load("unit-appopen", ScreenOrientation::LandscapeLeft, AdRequest{},
                  [&](std::shared_ptr<AppOpenAd> ad, const LoadAdError*) { appOpen = ad; });
  // Both loads are pending together, so a single wait of 0.6 s covers them.
  app.seconds(0.6);
  ASSERT_TRUE(loaded && appOpen);
  loaded->Show();
  int failed = 0;
  // The refusal is reported through the refused ad's own event, so the handler has to be in place
  // before Show. The interstitial keeps the screen.
  appOpen->OnAdFullScreenContentFailed.Subscribe([&](AdError) { ++failed; });
  appOpen->Show();
  frame();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(net.showingFormat(), AdFormat::Interstitial);
}

TEST_F(LocalAdNetworkTest, RewardedEarnsAfterItsCountdownAndAnEarlyCloseEarnsNothing) {
  RewardedAd ad("unit-rewarded");
  int earned = 0, closed = 0;
  ad.OnUserEarnedReward.Subscribe([&](Reward) { ++earned; });
  ad.OnAdClosed.Subscribe([&] { ++closed; });
  ad.LoadAd(AdRequest{});
  app.seconds(0.6);
  ASSERT_TRUE(ad.IsLoaded());
  ad.Show();
  // These waits bracket the reward: none at 4.9 s, one at 4.9 + 0.2 = 5.1 s. Earning does not
  // close the ad, so closed stays 0 until the press.
  app.seconds(4.9);
  EXPECT_EQ(earned, 0);
  app.seconds(0.2);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 0) << "the player closes it";
  net.PressClose();
  frame();
  EXPECT_EQ(closed, 1);

  // A rewarded ad can be closed during its countdown, unlike an interstitial, at the price of the
  // reward. It is closed at 2 s, and the further 5 s go well past the point where the first ad
  // paid, which shows that the countdown ended with the close.
  RewardedAd early("unit-rewarded");
  int earned2 = 0, closed2 = 0;
  early.OnUserEarnedReward.Subscribe([&](Reward) { ++earned2; });
  early.OnAdClosed.Subscribe([&] { ++closed2; });
  early.LoadAd(AdRequest{});
  app.seconds(0.6);
  early.Show();
  app.seconds(2);
  net.PressClose();
  app.seconds(5);
  EXPECT_EQ(earned2, 0);
  EXPECT_EQ(closed2, 1);
}

// Every text on a creative, joined by " | ".
std::string TextsOf(const GameObject* o) {
  // The separator also follows the last text, so a search for a mark plus separator matches only
  // where a text ends.
  std::string all;
  for (const Text* t : o->GetComponentsInChildren<Text>()) all += t->text + " | ";
  return all;
}

TEST_F(LocalAdNetworkTest, BannersStayOnScreenUntilDestroyed) {
  auto first = std::make_unique<BannerView>("unit-banner", AdSize::FullWidthAnchoredAdaptive(), AdPosition::Top);
  first->LoadAd(AdRequest{});
  app.seconds(0.6);
  EXPECT_EQ(net.bannersOnScreen(), 1);
  ASSERT_NE(GameObject::Find("Banner1"), nullptr);
  first.reset();
  frame();
  EXPECT_EQ(net.bannersOnScreen(), 1) << "dropping the handle leaves the view on screen";
}

// The player sees the product and that it is an ad ("TEST AD" for a test unit); the unit
// and the view number are for the log and the developer overlay only.
TEST_F(LocalAdNetworkTest, CreativesShowTheProductAndAdButNeverTheUnitOrView) {
  struct Case {
    const char* unit;
    bool banner;
    const char* mark;
  } cases[] = {
      {"unit-banner", true, "AD  TEST PRODUCT  -  A tagline"},
      {"test-banner", true, "TEST AD  TEST PRODUCT  -  A tagline"},
      {"unit-inter", false, "AD"},
      {"test-inter", false, "TEST AD"},
  };
  std::vector<std::unique_ptr<BannerView>> banners;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    GameObject* shown = nullptr;
    if (c.banner) {
      banners.push_back(std::make_unique<BannerView>(c.unit, AdSize::FullWidthAnchoredAdaptive(), AdPosition::Top));
      banners.back()->LoadAd(AdRequest{});
      app.seconds(0.6);
      // Banner objects are numbered from 1 in order of creation. The handle has already been
      // pushed, so the vector's size is the number: the second banner case looks for Banner2.
      shown = GameObject::Find("Banner" + std::to_string(banners.size()));
    } else {
      LoadInterstitial(c.unit);
      app.seconds(0.6);
      ASSERT_NE(loaded, nullptr);
      loaded->Show();
      frame();
      shown = net.creativeObject();
    }
    ASSERT_NE(shown, nullptr);
    const std::string texts = TextsOf(shown);
    EXPECT_NE(texts.find(std::string(c.mark) + " | "), std::string::npos) << texts;
    EXPECT_NE(texts.find("TEST PRODUCT"), std::string::npos) << texts;
    EXPECT_EQ(texts.find(c.unit), std::string::npos) << texts;
    EXPECT_EQ(texts.find("view"), std::string::npos) << texts;
    // The first letter is left out so that both the capitalised and the lower-case word are
    // caught.
    EXPECT_EQ(texts.find("nterstitial"), std::string::npos) << "no format names either: " << texts;
    bool logged = false;
    for (const std::string& e : net.recentEvents()) logged = logged || e.find(c.unit) != std::string::npos;
    EXPECT_TRUE(logged) << "the overlay's events still name the unit";
    if (!c.banner) {
      // The interstitial has to be closed before the next case, since a second full-screen ad is
      // refused while one is showing. The wait of 3.5 s outlasts the 3 s countdown.
      app.seconds(3.5);
      net.PressClose();
      frame();
      loaded.reset();
    }
  }
}

TEST_F(LocalAdNetworkTest, OnlyTheLastTenEventsAreKept) {
  // With one entry for each of the nine loads and two focus changes, at least 11 entries compete
  // for 10 places. The front must then still be a load and the back the return to the foreground.
  for (int i = 0; i < 9; ++i) LoadInterstitial("unit-inter");
  app.seconds(0.6);
  app.EnterBackground();
  app.EnterForeground();
  ASSERT_EQ(net.recentEvents().size(), 10u);
  EXPECT_NE(net.recentEvents().back().find("foreground"), std::string::npos);
  EXPECT_NE(net.recentEvents().front().find("interstitial loaded"), std::string::npos) << "the oldest went first";
}

TEST_F(LocalAdNetworkTest, FocusChangesReachTheAppStateNotifier) {
  std::vector<AppState> states;
  AppStateEventNotifier::Subscribe([&](AppState s) { states.push_back(s); });
  // Both changes happen before the one frame below, so the notifier has to pass on each of them in
  // order and not just the final state.
  app.EnterBackground();
  app.EnterForeground();
  frame();
  EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

// Writes every callback into one string in the order of arrival, so a single comparison checks the
// order, the placement and that nothing extra came. The free text of load and show failures is
// left out, which keeps the expected strings independent of its wording.
class SecondListener : public IAdsInitializationListener, public IAdsLoadListener, public IAdsShowListener {
 public:
  void OnInitializationComplete() override { log += "init;"; }
  void OnInitializationFailed(AdsInitializationError, const std::string& m) override { log += "initfail " + m + ";"; }
  void OnAdLoaded(const std::string& p) override { log += "loaded " + p + ";"; }
  void OnAdFailedToLoad(const std::string& p, AdsLoadError e, const std::string&) override {
    log += "loadfail " + p + " " + ToString(e) + ";";
  }
  void OnShowFailure(const std::string& p, AdsShowError e, const std::string&) override {
    log += "showfail " + p + " " + ToString(e) + ";";
  }
  void OnShowStart(const std::string& p) override { log += "start " + p + ";"; }
  void OnShowClick(const std::string& p) override { log += "click " + p + ";"; }
  void OnShowComplete(const std::string& p, AdsShowCompletionState s) override {
    log += "complete " + p + " " + ToString(s) + ";";
  }
  std::string log;
};

TEST_F(LocalAdNetworkTest, SecondNetworkLoadsShowsAndReportsToItsListener) {
  SecondListener l;
  SecondNetworkAds::Show("Interstitial_Android", &l);
  frame();
  EXPECT_EQ(l.log, "showfail Interstitial_Android NOT_INITIALIZED;");
  l.log.clear();
  SecondNetworkAds::Initialize("game-1", true, &l);
  // Loading does not wait for the initialisation callback; the expected log still has init first.
  SecondNetworkAds::Load("Interstitial_Android", &l);
  app.seconds(0.6);
  EXPECT_EQ(l.log, "init;loaded Interstitial_Android;");
  l.log.clear();
  SecondNetworkAds::Show("Interstitial_Android", &l);
  app.seconds(3.1);
  net.PressClose();
  frame();
  EXPECT_EQ(l.log, "start Interstitial_Android;complete Interstitial_Android COMPLETED;");
  l.log.clear();
  SecondNetworkAds::Show("Interstitial_Android", &l);
  frame();
  EXPECT_EQ(l.log, "showfail Interstitial_Android NOT_READY;") << "each load serves one show";
  // The network was given the address of a local, so it is told to drop it before l goes out of
  // scope. The cast picks one of the three listener bases that l converts to.
  SecondNetworkAds::Forget(static_cast<IAdsShowListener*>(&l));
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// The network's frequency caps, as the default pacing of `ads.json` sets them.
class PacedNetworkTest : public LocalAdNetworkTest {
 protected:
  // Runs after the base constructor, so the caps change on a network that is already initialised.
  PacedNetworkTest() { net.settings().pacing = AdPacingSettings{}; }
  // The network learns the number of finished plays from the request: 0 stands before the first
  // finished play, 1 lifts that bar.
  AdRequest Played(int plays, AdPersonalisation c = AdPersonalisation::Personalised) {
    AdRequest r;
    r.playsFinished = plays;
    r.consent = c;
    return r;
  }
  void Load(const AdRequest& r) {
    // Both results are cleared so that afterwards they describe this load alone.
    loaded.reset();
    error.reset();
    InterstitialAd::Load("unit-inter", r, [this](std::shared_ptr<InterstitialAd> ad, const LoadAdError* e) {
      loaded = ad;
      if (e) error = *e;
    });
    app.seconds(0.6);
  }
  // Shows the held interstitial; the error of a refused show, if any.
  std::optional<AdError> Show() {
    std::optional<AdError> failed;
    loaded->OnAdFullScreenContentFailed.Subscribe([&failed](AdError e) { failed = e; });
    loaded->Show();
    // One frame is enough for a refusal to arrive. An empty result means that none came, so
    // callers read false as "it showed".
    app.frames(1);
    return failed;
  }
};

TEST_F(PacedNetworkTest, BeforeTheFirstFinishedPlayLoadsAnswerNoFill) {
  Load(Played(0));
  ASSERT_TRUE(error);
  // The caller sees an ordinary no fill, code 3 included. Only pacingRefusals tells that a cap was
  // behind it.
  EXPECT_EQ(error->code, 3);
  EXPECT_EQ(error->message, "No fill.");
  EXPECT_EQ(net.pacingRefusals(), 1);
  Load(Played(1));
  EXPECT_FALSE(error);
  ASSERT_NE(loaded, nullptr);
}

TEST_F(PacedNetworkTest, AShowInsideTheGapIsAnsweredAsNoFillAndTheAdStaysHeld) {
  Load(Played(1));
  ASSERT_FALSE(Show()) << "the first one shows";
  ASSERT_TRUE(net.fullScreenShowing());
  app.seconds(3.1);
  net.PressClose();
  app.frames(1);
  Load(Played(1));
  ASSERT_NE(loaded, nullptr) << "loads are not refused for the gap";
  std::optional<AdError> refused = Show();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, 3);
  EXPECT_FALSE(net.fullScreenShowing());
  EXPECT_TRUE(loaded->CanShowAd()) << "a refused show does not spend the ad";
  // The time since the first ad opened is 3.1 s of countdown, 0.6 s of loading and these 87 s, so
  // 90.7 s plus a few frames.
  app.seconds(87);  // just past 90 s after the first one opened
  EXPECT_FALSE(Show());
  EXPECT_TRUE(net.fullScreenShowing());
  // Show ran three times, but the refused one is not counted.
  EXPECT_EQ(net.shown(AdFormat::Interstitial), 2);
}

TEST_F(PacedNetworkTest, ARewardedAdInsideTheGapStillShowsAndPays) {
  Load(Played(1));
  ASSERT_FALSE(Show());
  app.seconds(3.1);
  net.PressClose();
  // About 3.1 + 0.6 = 3.7 s after the interstitial opened, far inside the 90 s gap that would
  // refuse another interstitial.
  RewardedAd rewarded("unit-rewarded");
  int earned = 0;
  rewarded.OnUserEarnedReward.Subscribe([&](Reward) { ++earned; });
  rewarded.LoadAd(Played(1));
  app.seconds(0.6);
  ASSERT_TRUE(rewarded.IsLoaded());
  rewarded.Show();
  app.frames(1);
  ASSERT_TRUE(net.fullScreenShowing());
  app.seconds(5.1);
  EXPECT_EQ(earned, 1);
  // The interstitial opened about 0.6 s into the test and the rewarded ad at about 0.6 + 3.1 + 0.6
  // = 4.3 s, so a value above 3.0 has to come from the rewarded one.
  EXPECT_GT(net.pacing().lastFullScreen(), 3.0) << "it counts for the next gap";
}

TEST_F(PacedNetworkTest, TheHousePromotionCountsForTheGapBothWays) {
  EXPECT_FALSE(MobileAds::ServeHouseAd(Played(0))) << "not before the first finished play";
  EXPECT_TRUE(MobileAds::ServeHouseAd(Played(1)));
  EXPECT_EQ(net.houseShown(), 1);
  Load(Played(1));
  ASSERT_NE(loaded, nullptr);
  // Show returns the error, so true here means refused. The load before it was filled, because the
  // gap is checked at the show.
  ASSERT_TRUE(Show()) << "an interstitial right after the promotion is refused";
  EXPECT_FALSE(MobileAds::ServeHouseAd(Played(1))) << "as is a second promotion";
  app.seconds(90);
  EXPECT_TRUE(MobileAds::ServeHouseAd(Played(1)));
}

TEST_F(PacedNetworkTest, EveryRequestsConsentIsRecorded) {
  Load(Played(1, AdPersonalisation::NonPersonalised));
  EXPECT_EQ(net.lastConsent(), AdPersonalisation::NonPersonalised);
  // No listener and no initialisation are needed: consent is recorded when the request is made,
  // whatever becomes of it. Both ad interfaces feed the same counters.
  SecondNetworkAds::Load("Interstitial_Android", nullptr, Played(1, AdPersonalisation::Personalised));
  EXPECT_EQ(net.lastConsent(), AdPersonalisation::Personalised);
  EXPECT_EQ(net.requests(AdPersonalisation::NonPersonalised), 1);
  EXPECT_EQ(net.requests(AdPersonalisation::Personalised), 1);
  EXPECT_EQ(net.requests(AdPersonalisation::Unknown), 0);
}

TEST_F(PacedNetworkTest, LaunchesAreCountedInTheStoreAndGateAppOpenAds) {
  EXPECT_EQ(net.launches(), 1);
  for (int launch = 2; launch <= 4; ++launch) {
    // Each new network counts one more launch in the store it shares with the fixture's network,
    // which was launch 1.
    LocalAdNetwork next(test::TestAdSettings());
    next.settings().pacing = AdPacingSettings{};
    // One finished play takes that cap out of the way, so the verdict below turns on launches: 2
    // and 3 are still held back, 4 is not.
    next.pacing().SetPlaysFinished(1);
    EXPECT_EQ(next.launches(), launch);
    EXPECT_EQ(next.pacing().MayLoad(PacedKind::AppOpen) == AdPacing::Verdict::Launches, launch <= 3) << launch;
  }
}

TEST_F(PacedNetworkTest, UnpacedServesEveryCall) {
  net.settings().ApplyMode("unpaced");
  // The same request with 0 plays that the caps answer with no fill in the first paced test.
  Load(Played(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(Show());
}

}  // namespace
}  // namespace gs
