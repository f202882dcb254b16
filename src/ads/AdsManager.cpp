/*
 * Requests, shows and closes banners and interstitials on the main network, and loads and shows
 * the second network's placements. Start either begins at once or waits for the consent event;
 * both paths end in StartRequests. The main interstitial runs in a cycle: RequestInterstitial
 * loads one, ShowInter shows it, and its closed or failed event requests the next. The Ensure
 * methods initialise the SDKs on demand, so a session that starts offline can pick them up on a
 * later request.
 */
#include "ads/AdsManager.h"

#include "ads/AdConsent.h"

#include "engine/hub/Application.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

AdsManager* AdsManager::instance = nullptr;

GS_RESET_STATICS(AdsManager) { AdsManager::instance = nullptr; }

namespace {
bool Reachable() { return Application::internetReachability() != NetworkReachability::NotReachable; }
// The fixed targeting keyword of every interstitial request.
constexpr const char* kKeyword = "giant-creature-action";
}  // namespace

void AdsManager::Awake() {
  // The pointer keeps naming the first instance, which is how Start and OnDestroy recognise a
  // duplicate.
  if (instance && instance != this) {
    Destroy(this);
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  SecondNetworkAds::Forget(static_cast<IAdsInitializationListener*>(this));
  SecondNetworkAds::Forget(static_cast<IAdsLoadListener*>(this));
  SecondNetworkAds::Forget(static_cast<IAdsShowListener*>(this));
  if (bannerView) bannerView->Destroy();
  if (bigBannerView) bigBannerView->Destroy();
  // The subscribed callback holds a bare this, so it must not outlive the component.
  AdConsent::answered.Unsubscribe(consent_);
}

// Also false until the consent question is answered. True means initialisation is done or has just
// been asked for; the empty callback reports nothing back.
bool AdsManager::EnsureMainSdk() {
  if (!Reachable() || !AdConsent::Answered()) return false;
  if (!MobileAds::IsInitialized()) MobileAds::Initialize([] {});
  return true;
}

bool AdsManager::EnsureSecondNetwork() {
  if (!Reachable() || !AdConsent::Answered()) return false;
  if (SecondNetworkAds::isInitialized()) return true;
  if (SecondNetworkAds::isSupported())
    Log::Info(std::string(SecondNetworkAds::platformName()) + " is supported by the second ad network");
  SecondNetworkAds::Initialize(SecondNetworkAdId, showTestAds, this);
  return true;
}

void AdsManager::Start() {
  if (instance != this) return;
  if (!AdConsent::Answered()) {
    Log::Info("Ads wait for the player's consent");
    consent_ = AdConsent::answered.Subscribe([this] { StartRequests(); });
    return;
  }
  StartRequests();
}

void AdsManager::StartRequests() {
  if (!Reachable()) {
    // Nothing is initialised now; the first request that finds the network does it.
    Log::Info("Network Not Avaliable");
    return;
  }
  EnsureMainSdk();
  // bannerWanted_ carries over a ShowBanner call made before the answer. Example: with
  // bShowBannerAtStart false, ShowBanner sets the flag and returns; once the player answers, this
  // line finds it set and requests the banner.
  if (bShowBannerAtStart || bannerWanted_) RequestBanner();
  RequestInterstitial();
  EnsureSecondNetwork();
}

// ---- banners

void AdsManager::RequestBanner() {
  if (!Reachable() || !bHasBanner) return;
  if (!AdConsent::Answered()) {
    bannerWanted_ = true;  // shown once the player has answered
    return;
  }
  EnsureMainSdk();
  const std::string& unit = showTestAds ? testBannerAdId : BannerAdId;
  // One banner at a time: a view nobody holds could never be closed.
  if (bannerView) bannerView->Destroy();
  bannerView = std::make_unique<BannerView>(unit, AdSize::FullWidthAnchoredAdaptive(), AdPosition::Top);
  // Each banner request also schedules a load of the second network's video placement;
  // LoadNonRewardedAd checks network and consent again when it runs.
  Invoke([this] { LoadNonRewardedAd(); }, 2);
  bannerView->LoadAd(AdConsent::Request());
}

void AdsManager::RequestBigBanner() {
  // Unlike the top banner, a big banner asked for before the answer is not remembered; the caller
  // has to ask again.
  if (!Reachable() || !bHasBanner || !AdConsent::Answered()) return;
  EnsureMainSdk();
  const std::string& unit = showTestAds ? testBannerAdId : BigBannerAdId;
  if (bigBannerView) bigBannerView->Destroy();
  bigBannerView = std::make_unique<BannerView>(unit, AdSize::MediumRectangle(), AdPosition::BottomLeft);
  bigBannerView->LoadAd(AdConsent::Request());
}

void AdsManager::ShowBanner() {
  if (Reachable()) RequestBanner();
}

void AdsManager::ShowBigBanner() {
  if (Reachable()) RequestBigBanner();
}

void AdsManager::CloseBanner() {
  // Cleared even when no banner exists, so a ShowBanner withdrawn before the answer is not
  // replayed by StartRequests.
  bannerWanted_ = false;
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void AdsManager::CloseBigBanner() {
  if (!bigBannerView) return;
  bigBannerView->Destroy();
  bigBannerView.reset();
}

// ---- interstitials

void AdsManager::RequestInterstitial() {
  if (!Reachable() || !AdConsent::Answered()) return;
  EnsureMainSdk();
  const std::string& unit = showTestAds ? testInterstitialAdId : InterstitialAdId;
  // Loading now would throw away the advertisement on screen; its "closed" loads the next.
  if (interstitialShowing_) return;
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  Log::Info("Loading the interstitial ad.");
  AdRequest request = AdConsent::Request();
  request.AddKeyword(kKeyword);
  // The load may finish after this component is destroyed, so the callback holds a Handle and
  // gives up when it yields null.
  Handle<AdsManager> self = this;
  InterstitialAd::Load(unit, request, [self](std::shared_ptr<InterstitialAd> ad, const LoadAdError* error) {
    AdsManager* m = self.get();
    if (!m) return;
    if (!ad || error) {
      Log::Error("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : std::string()));
      return;
    }
    Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    // Two requests can overlap when neither finds a stored ad to drop. If loads A and B both
    // succeed, A is stored first, then B destroys and replaces it.
    if (m->interstitialAd) m->interstitialAd->Destroy();
    m->interstitialAd = ad;
    m->RegisterEventHandlers(ad);
  });
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad) {
  // The callbacks capture the component's handle and not the ad: an ad owning a callback that
  // owned the ad would keep itself alive.
  Handle<AdsManager> self = this;
  ad->OnAdPaid.Subscribe([](AdValue v) {
    Log::Info("Interstitial ad paid " + std::to_string(v.Value) + " " + v.CurrencyCode + ".");
  });
  ad->OnAdImpressionRecorded.Subscribe([] { Log::Info("Interstitial ad recorded an impression."); });
  ad->OnAdClicked.Subscribe([] { Log::Info("Interstitial ad was clicked."); });
  ad->OnAdFullScreenContentOpened.Subscribe([] { Log::Info("Interstitial ad full screen content opened."); });
  ad->OnAdFullScreenContentClosed.Subscribe([self] {
    if (AdsManager* m = self.get()) {
      // Must be cleared before the request, because RequestInterstitial returns early while it is
      // set and the next ad would not be loaded.
      m->interstitialShowing_.reset();
      m->RequestInterstitial();
    }
    Log::Info("Interstitial ad full screen content closed.");
  });
  ad->OnAdFullScreenContentFailed.Subscribe([self](AdError e) {
    if (AdsManager* m = self.get()) {
      // A failed show ends the same way as a close, so one failure does not stop the loading
      // cycle.
      m->interstitialShowing_.reset();
      m->RequestInterstitial();
    }
    Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
  });
}

void AdsManager::ShowInter() {
  if (!Reachable() || !AdConsent::Answered()) return;
  // With no ad ready this call shows nothing; it asks for a load so that a later call can.
  if (!interstitialAd || !interstitialAd->CanShowAd()) {
    RequestInterstitial();
    return;
  }
  Log::Info("Showing interstitial ad.");
  interstitialShowing_ = interstitialAd;
  interstitialAd->Show();
}

// ---- second network

void AdsManager::LoadNonRewardedAd() {
  if (EnsureSecondNetwork()) SecondNetworkAds::Load(VIDEO_PLACEMENT, this, AdConsent::Request());
}

void AdsManager::ShowSecondNetworkInterstitial() {
  if (EnsureSecondNetwork()) SecondNetworkAds::Show(VIDEO_PLACEMENT, this);
}

void AdsManager::LoadRewardedAd() {
  if (EnsureSecondNetwork()) SecondNetworkAds::Load(REWARDED_VIDEO_PLACEMENT, this, AdConsent::Request());
}

void AdsManager::ShowRewardedAd() {
  if (EnsureSecondNetwork()) SecondNetworkAds::Show(REWARDED_VIDEO_PLACEMENT, this);
}

// The listener methods from here on only write to the log; none of them retries a failed load or
// show.
void AdsManager::OnInitializationComplete() { Log::Info("Init Success"); }

void AdsManager::OnInitializationFailed(AdsInitializationError error, const std::string& message) {
  Log::Info(std::string("Init Failed: [") + ToString(error) + "]: " + message);
}

void AdsManager::OnAdLoaded(const std::string& placementId) { Log::Info("Load Success: " + placementId); }

void AdsManager::OnAdFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string& message) {
  Log::Info(std::string("Load Failed: [") + ToString(error) + ":" + placementId + "] " + message);
}

void AdsManager::OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) {
  Log::Info("Show Failed: " + placementId + " " + ToString(error) + " " + message);
}

void AdsManager::OnShowStart(const std::string& placementId) { Log::Info("Show Start: " + placementId); }

void AdsManager::OnShowClick(const std::string& placementId) { Log::Info("Show Click: " + placementId); }

void AdsManager::OnShowComplete(const std::string& placementId, AdsShowCompletionState state) {
  Log::Info("Show Complete: " + placementId + " " + ToString(state));
}

}  // namespace gs
