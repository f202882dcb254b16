#pragma once
#include <memory>
#include <string>

#include "adapters/ads/MobileAds.h"
#include "adapters/ads/SecondNetworkAds.h"
#include "engine/object/GameObject.h"

namespace gs {

// The one entry point for banners and interstitials of both networks. The first instance
// survives scene loads; a later one removes itself. Every request first asks whether the
// internet is reachable and silently does nothing when it is not.
class AdsManager : public Component,
                   public IAdsInitializationListener,
                   public IAdsLoadListener,
                   public IAdsShowListener {
 public:
  static constexpr const char* BANNER_PLACEMENT = "Banner_Android";
  static constexpr const char* VIDEO_PLACEMENT = "Interstitial_Android";
  static constexpr const char* REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";

  std::string appId;
  std::string BannerAdId;
  std::string BigBannerAdId;
  std::string InterstitialAdId;
  AdPosition BannerAdPosition = AdPosition::Top;  // not read: the banner is always at the top
  bool bHasBanner = true;
  bool bShowBannerAtStart = false;
  std::string SecondNetworkAdId;
  static AdsManager* instance;
  bool showTestAds = false;

  // The test units the scene configures (from the content).
  void SetTestIds(std::string app, std::string banner, std::string interstitialUnit) {
    testAppId = std::move(app);
    testBannerAdId = std::move(banner);
    testInterstitialAdId = std::move(interstitialUnit);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowBanner();
  void ShowBigBanner();
  void ShowInter();
  void ShowCB() {}
  void LoadRewardedAd();
  void ShowRewardedAd();
  void LoadNonRewardedAd();
  void ShowSecondNetworkInterstitial();
  void CloseBanner();
  void CloseBigBanner();

  // Initialises the main SDK the first time the network is there; false while it is not.
  static bool EnsureMainSdk();

  // What tests and the overlay read.
  bool hasBanner() const { return bannerView != nullptr; }
  bool hasBigBanner() const { return bigBannerView != nullptr; }
  bool interstitialHeld() const { return interstitialAd && interstitialAd->CanShowAd(); }
  bool interstitialOnScreen() const { return interstitialShowing_ != nullptr; }

  // Second network listener.
  void OnInitializationComplete() override;
  void OnInitializationFailed(AdsInitializationError error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, AdsShowCompletionState state) override;

 private:
  void StartRequests();
  void RequestBanner();
  void RequestBigBanner();
  void RequestInterstitial();
  void RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad);
  bool EnsureSecondNetwork();

  std::shared_ptr<InterstitialAd> interstitial;  // kept from the SDK sample wiring; unused
  std::unique_ptr<BannerView> bannerView;
  std::unique_ptr<BannerView> bigBannerView;
  std::string testAppId;
  std::string testBannerAdId;
  std::string testInterstitialAdId;
  std::shared_ptr<InterstitialAd> interstitialAd;
  // The interstitial on screen, kept apart so a load never frees it before it closes.
  std::shared_ptr<InterstitialAd> interstitialShowing_;
  bool bannerWanted_ = false;  // asked for before the player answered the consent question
  EventToken consent_;
};

}  // namespace gs
