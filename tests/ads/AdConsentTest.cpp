/*
 * Checks that advertising waits for the player's consent and that each answer is stored, applied
 * and can be changed. The fixture starts unanswered, and MakeMenuAds puts the ad components on one
 * object as the menu would. The simulated network counts requests by the consent they carry, while
 * app.seconds moves time on so that delayed loads can happen. AdConsent holds the choice that both
 * the requests and the dialog work with.
 */
#include <gtest/gtest.h>

#include "adapters/ads/MobileAds.h"
#include "ads/AdConsent.h"
#include "ads/AdsManager.h"
#include "ads/AppOpen.h"
#include "ads/ConsentDialog.h"
#include "ads/RewardedAdManager.h"
#include "core/Keys.h"
#include "engine/object/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "support/AdsFixture.h"

namespace gs {
namespace {

// The ad components of the menu before the player has answered the consent question.
class AdConsentTest : public test::AdsTest {
 protected:
  AdConsentTest() : test::AdsTest(test::TestAdSettings(), false) {}
  void MakeMenuAds() {
    // The object is created inactive so that the ad ids are in place before activation starts the
    // components.
    GameObject* g = GameObject::Create("Ads", nullptr, false);
    ads = g->AddComponent<AdsManager>();
    ads->BannerAdId = "unit-banner";
    ads->InterstitialAdId = "unit-inter";
    ads->SecondNetworkAdId = "second";
    rewarded = g->AddComponent<RewardedAdManager>();
    rewarded->rewardedAdId = "unit-rewarded";
    appOpen = g->AddComponent<AppOpen>();
    appOpen->_adUnitId = "unit-appopen";
    g->SetActive(true);
  }
  // Requests with unknown consent are counted too, so a total of zero means that nothing at all
  // went out.
  int Requests() const {
    return net.requests(AdPersonalisation::Unknown) + net.requests(AdPersonalisation::Personalised) +
           net.requests(AdPersonalisation::NonPersonalised);
  }
  AdsManager* ads = nullptr;
  RewardedAdManager* rewarded = nullptr;
  AppOpen* appOpen = nullptr;
};

TEST_F(AdConsentTest, NothingIsRequestedUntilTheAnswerThenEveryRequestCarriesIt) {
  // BeginSession decides from the stored answer whether this is the first session, so it runs
  // before the ad components exist.
  AdConsent::BeginSession();
  EXPECT_TRUE(AppOpen::CheckFirstGDPR) << "an unanswered start is the first session";
  MakeMenuAds();
  frame();
  ads->ShowBanner();  // the menu's first frame asks for its banner
  ads->ShowInter();
  rewarded->ShowRewardedAd(2);
  // Six seconds give start-up loads and timers the chance to fire, so the zero below is not just a
  // matter of timing.
  app.seconds(6);
  EXPECT_EQ(Requests(), 0);
  EXPECT_FALSE(MobileAds::IsInitialized()) << "the SDK is not even started";
  EXPECT_FALSE(net.fullScreenShowing());

  // No ad call follows the answer: the waiting components have to notice it themselves and start
  // their loads.
  AdConsent::Answer(false);
  app.seconds(2.6);
  EXPECT_GT(net.requests(AdPersonalisation::NonPersonalised), 3) << "interstitial, rewarded, app-open, banner...";
  EXPECT_EQ(net.requests(AdPersonalisation::Unknown), 0);
  EXPECT_EQ(net.lastConsent(), AdPersonalisation::NonPersonalised);
  EXPECT_TRUE(ads->hasBanner()) << "the banner asked for while waiting comes now";
  EXPECT_EQ(net.bannersOnScreen(), 1);
  EXPECT_TRUE(ads->interstitialHeld());
  EXPECT_TRUE(appOpen->held());
  EXPECT_TRUE(rewarded->current() && rewarded->current()->IsLoaded());
  app.seconds(6);
  EXPECT_FALSE(net.fullScreenShowing()) << "the first session shows no start-up app-open ad";
  EXPECT_EQ(net.shown(AdFormat::AppOpen), 0);
}

TEST_F(AdConsentTest, TheAnswerIsOnDiskAtOnceAndALaterSessionIsNotTheFirst) {
  AdConsent::Answer(true);
  // A second, read-only store reads the file itself, so it cannot see a value that exists only in
  // the running game's memory.
  SettingsStore disk(app.dataFolder() / "prefs.db", SettingsStore::Access::ReadOnly);
  EXPECT_EQ(disk.GetInt(Keys::AdConsent), 1) << "saved, not only in memory";
  // The flag is static and outlives a session. Clearing it first means a true value afterwards
  // could come only from BeginSession.
  AppOpen::CheckFirstGDPR = false;
  AdConsent::BeginSession();
  EXPECT_FALSE(AppOpen::CheckFirstGDPR);
  EXPECT_EQ(AdConsent::Request().consent, AdPersonalisation::Personalised);
}

TEST_F(AdConsentTest, AStoredValueWeNeverWriteAsksAgain) {
  // An unrecognised number counts as no answer and is not taken for either choice.
  Prefs::SetInt(Keys::AdConsent, 7);
  EXPECT_FALSE(AdConsent::Answered());
  EXPECT_EQ(AdConsent::Request().consent, AdPersonalisation::Unknown);
}

TEST_F(AdConsentTest, TheDialogAsksOnceAndTheOptionsCanReopenItToChangeTheAnswer) {
  EXPECT_FALSE(ConsentDialog::Open()) << "no dialog in the scene";
  GameObject* g = GameObject::Create("Consent", nullptr, false);
  // The panel is a separate object, so hiding it leaves the dialog component active and able to
  // reopen.
  GameObject* panel = GameObject::Create("ConsentPanel");
  auto* d = g->AddComponent<ConsentDialog>();
  d->panel = panel;
  d->askWhenUnanswered = true;
  g->SetActive(true);
  frame();
  ASSERT_TRUE(d->showing());
  d->NoThanks();
  EXPECT_FALSE(d->showing());
  EXPECT_EQ(AdConsent::Choice(), AdPersonalisation::NonPersonalised);
  // An answer already exists here, so Open must show the panel regardless; askWhenUnanswered
  // concerns only the automatic question.
  ASSERT_TRUE(ConsentDialog::Open());
  EXPECT_TRUE(d->showing());
  d->Accept();
  EXPECT_EQ(AdConsent::Choice(), AdPersonalisation::Personalised);
  // One showing was automatic and one came from Open.
  EXPECT_EQ(ConsentDialog::timesShown, 2);
}

}  // namespace
}  // namespace gs
