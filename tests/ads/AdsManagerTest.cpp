/*
 * Runs the ads manager against a simulated ad network and checks start-up, interstitials, banners,
 * test ids, offline starts and the single-instance rule. Make configures a manager and activates
 * it; Started also waits until the first interstitial has loaded. Time moves only when a test asks
 * for frames or seconds, so a test can act before, during or after a load. Results are read from
 * the network's counters, the manager's state and the log.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/hub/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/AdsFixture.h"

namespace gs {
namespace {

class AdsManagerTest : public test::AdsTest {
 protected:
  AdsManager* Make(bool test = false, bool banners = true) {
    // Ids and flags are set while the object is inactive, because activating it starts the
    // manager, which loads an interstitial straight away.
    GameObject* g = GameObject::Create("AdsManager", nullptr, false);
    auto* m = g->AddComponent<AdsManager>();
    m->BannerAdId = "unit-banner";
    m->BigBannerAdId = "unit-big";
    m->InterstitialAdId = "unit-inter";
    m->SecondNetworkAdId = "game-1";
    m->SetTestIds("test-app", "test-banner", "test-inter");
    m->showTestAds = test;
    m->bHasBanner = banners;
    g->SetActive(true);
    return m;
  }
  // The start-up load has landed.
  AdsManager* Started(bool test = false, bool banners = true) {
    AdsManager* m = Make(test, banners);
    // A simulated load takes less than this; the tests wait about as long after each later
    // request.
    app.seconds(0.7);
    return m;
  }
};

TEST_F(AdsManagerTest, StartInitialisesBothNetworksAndLoadsAnInterstitial) {
  AdsManager* m = Started();
  EXPECT_TRUE(MobileAds::IsInitialized());
  EXPECT_TRUE(SecondNetworkAds::isInitialized());
  EXPECT_TRUE(app.log().contains("Loading the interstitial ad."));
  EXPECT_TRUE(app.log().contains("Interstitial ad loaded with response : "));
  EXPECT_TRUE(app.log().contains("Init Success"));
  EXPECT_TRUE(m->interstitialHeld());
}

TEST_F(AdsManagerTest, ShowInterBeforeTheFirstLoadShowsNothingAndStartsASecondLoad) {
  AdsManager* m = Make();
  // One frame starts the first load but does not complete it, so ShowInter finds nothing to show
  // and asks again, which makes two loading lines.
  frame();
  m->ShowInter();
  frame();
  EXPECT_FALSE(net.fullScreenShowing());
  EXPECT_EQ(app.log().count("Loading the interstitial ad."), 2);
  EXPECT_FALSE(app.log().contains("Showing interstitial ad."));
}

TEST_F(AdsManagerTest, TheInterstitialOnScreenIsNotDestroyedAndTheNextLoadsAfterItCloses) {
  AdsManager* m = Started();
  m->ShowInter();
  frame();
  EXPECT_TRUE(app.log().contains("Interstitial ad full screen content opened."));
  EXPECT_EQ(app.log().count("Loading the interstitial ad."), 1) << "no load while it is on screen";
  // The creative covers the game, but the call can still arrive. The manager has to keep the ad it
  // is showing, since replacing it would destroy an ad in use.
  m->ShowInter();  // pressed again behind the creative: must not free it
  app.seconds(3.1);
  ASSERT_TRUE(net.fullScreenShowing()) << "still on screen";
  EXPECT_TRUE(m->interstitialOnScreen());
  // The close is reported on the next frame, and that is what starts the next load; 0.6 seconds
  // later it is ready.
  net.PressClose();
  frame();
  EXPECT_TRUE(app.log().contains("Interstitial ad full screen content closed."));
  EXPECT_FALSE(app.log().contains("destroyed while on screen"));
  app.seconds(0.6);
  EXPECT_TRUE(m->interstitialHeld()) << "the next one loaded once the first closed";
  m->ShowInter();
  frame();
  EXPECT_EQ(net.shown(AdFormat::Interstitial), 2);
}

TEST_F(AdsManagerTest, AFailedLoadIsLoggedAsAnErrorWithTheNetworksText) {
  // A fill of zero makes the network answer without an ad. It must be set before Started, whose
  // start-up load is the one that fails.
  net.settings().of(AdFormat::Interstitial).fill = 0;
  Started();
  EXPECT_TRUE(app.log().contains("ERROR: interstitial ad failed to load an ad with error : Code: 3"));
}

TEST_F(AdsManagerTest, ASecondBannerRequestReplacesTheFirstAndClosingTwiceDoesNothing) {
  AdsManager* m = Started();
  m->ShowBanner();
  // The second request comes before the first banner has loaded, so the earlier view has to be
  // dropped while still loading. Views are numbered by request, hence Banner1 is gone and Banner2
  // remains.
  m->ShowBanner();
  app.seconds(0.6);
  EXPECT_EQ(net.bannersOnScreen(), 1) << "the earlier view went with the second request";
  EXPECT_EQ(GameObject::Find("Banner1"), nullptr);
  EXPECT_NE(GameObject::Find("Banner2"), nullptr);
  m->CloseBanner();
  frame();
  EXPECT_EQ(net.bannersOnScreen(), 0) << "no banner left that nobody can close";
  EXPECT_FALSE(m->hasBanner());
  // A second close finds no banner and must leave everything as it is.
  m->CloseBanner();
  frame();
  EXPECT_EQ(net.bannersOnScreen(), 0);
  m->ShowBigBanner();
  app.seconds(0.6);
  EXPECT_EQ(net.bannersOnScreen(), 1);
  m->CloseBigBanner();
  frame();
  EXPECT_EQ(net.bannersOnScreen(), 0);
}

TEST_F(AdsManagerTest, TheBannerPathPreloadsTheSecondNetworksInterstitialTwoSecondsLater) {
  AdsManager* m = Started();
  m->ShowBanner();
  // The preload is timed from ShowBanner: nothing yet at 1.9 seconds, but by 2.7 the two-second
  // delay and the load itself are both over.
  app.seconds(1.9);
  EXPECT_FALSE(app.log().contains("Load Success: Interstitial_Android"));
  app.seconds(0.8);
  EXPECT_TRUE(app.log().contains("Load Success: Interstitial_Android"));
  m->ShowSecondNetworkInterstitial();
  frame();
  EXPECT_TRUE(app.log().contains("Show Start: Interstitial_Android"));
}

TEST_F(AdsManagerTest, WithoutBannersNothingIsRequestedAndTheSecondInterstitialIsNotReady) {
  // With banners off, ShowBanner returns without effect. The second network's preload hangs on
  // that path, so its interstitial is not ready either.
  AdsManager* m = Started(false, false);
  m->ShowBanner();
  m->ShowBigBanner();
  app.seconds(3);
  EXPECT_EQ(net.bannersOnScreen(), 0);
  m->ShowSecondNetworkInterstitial();
  frame();
  EXPECT_TRUE(app.log().contains("Show Failed: Interstitial_Android NOT_READY"));
}

TEST_F(AdsManagerTest, TestAdsUseTheTestUnits) {
  // The flag makes the manager use the ids from SetTestIds in place of the unit ids, for the
  // banner and the interstitial alike.
  AdsManager* m = Started(true);
  m->ShowBanner();
  app.seconds(0.6);
  EXPECT_TRUE(app.log().contains("banner loaded (test-banner)"));
  EXPECT_TRUE(app.log().contains("interstitial loaded (test-inter)"));
}

TEST_F(AdsManagerTest, OfflineAtStartNothingIsInitialisedUntilARequestFindsTheNetwork) {
  // The network is cut before the manager exists, so its own start-up attempt is the first thing
  // to find it missing.
  net.SetReachable(false);
  AdsManager* m = Make();
  app.seconds(1);
  EXPECT_TRUE(app.log().contains("Network Not Avaliable"));
  m->ShowBanner();
  m->ShowInter();
  app.seconds(1);
  EXPECT_FALSE(MobileAds::IsInitialized()) << "offline requests do nothing";
  EXPECT_EQ(net.bannersOnScreen(), 0);
  net.SetReachable(true);
  // Initialisation and the load must both follow from this one request; the last check shows that
  // no request overtook initialisation.
  m->ShowBanner();
  m->ShowInter();
  app.seconds(0.6);
  EXPECT_TRUE(MobileAds::IsInitialized()) << "the first request that finds the network initialises";
  EXPECT_EQ(net.bannersOnScreen(), 1);
  EXPECT_TRUE(m->interstitialHeld());
  EXPECT_FALSE(app.log().contains("not initialised"));
}

TEST_F(AdsManagerTest, TheFirstServiceSurvivesLoadsAndALaterOneRemovesItself) {
  // The scene is a single empty step, just enough for a scene load to take place.
  app.scenes().Register(0, "a", [](SceneBuilder& b) { b.Step([] {}); });
  AdsManager* first = Started();
  // The handle turns false once its object is destroyed, whereas a raw pointer to the duplicate
  // would dangle.
  Handle<AdsManager> later = Make();
  frame();
  EXPECT_FALSE(later);
  // Loading a scene clears ordinary objects, so an unchanged instance shows that the first manager
  // is carried across.
  SceneManager::LoadSceneNow(0);
  EXPECT_EQ(AdsManager::instance, first);
}

}  // namespace
}  // namespace gs
