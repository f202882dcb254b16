#pragma once
#include <functional>
#include <memory>
#include <string>

#include "adapters/ads/AdTypes.h"
#include "engine/loop/Event.h"

namespace gs {

// The main advertising network's SDK as the game calls it. Every object here is a handle on
// an advertisement held by the local ad network (LocalAdNetwork); results and events arrive
// at the network's point of the frame, on the main thread. Without a network installed,
// loads never complete.
class MobileAds {
 public:
  static void Initialize(std::function<void()> done);
  static bool IsInitialized();
  // Any full-screen advertisement of either network on screen.
  static bool IsFullScreenAdShowing();
  // Our own promotion, run as a house campaign of this network: true when it may be shown
  // now (it is then counted under the network's caps), false when the caps refuse it.
  static bool ServeHouseAd(const AdRequest& request);
};

// What interstitials and app-open advertisements share: show once, destroy, and the
// full-screen events.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  explicit FullScreenAd(uint64_t id) : id_(id) {}
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  bool CanShowAd() const;
  void Show();
  // Frees the advertisement; one on screen is torn down at once and sends no more events.
  void Destroy();
  bool destroyed() const { return id_ == 0; }
  uint64_t id() const { return id_; }
  ResponseInfo GetResponseInfo() const { return {"local-" + std::to_string(id_), "LocalAdNetwork"}; }

  Event<AdValue> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;

 protected:
  uint64_t id_;
};

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, const LoadAdError* error)>;
  static void Load(const std::string& adUnit, const AdRequest& request, LoadCallback done);
};

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

class AppOpenAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const LoadAdError* error)>;
  static void Load(const std::string& adUnit, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback done);
};

// A rewarded advertisement: made for a unit, loaded, shown once.
class RewardedAd {
 public:
  explicit RewardedAd(std::string adUnit);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  const std::string& adUnit() const { return unit_; }

  Event<> OnAdLoaded;
  Event<LoadAdError> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<AdError> OnAdFailedToShow;
  Event<Reward> OnUserEarnedReward;
  Event<> OnAdClosed;

 private:
  uint64_t id_ = 0;
  std::string unit_;
};

class BannerView {
 public:
  BannerView(std::string adUnit, AdSize size, AdPosition position);
  // The handle goes; the view stays on screen until Destroy.
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Destroy();
  bool destroyed() const { return id_ == 0; }

  Event<> OnBannerAdLoaded;
  Event<LoadAdError> OnBannerAdLoadFailed;

 private:
  uint64_t id_ = 0;
};

// Foreground and background of the app.
class AppStateEventNotifier {
 public:
  static EventToken Subscribe(std::function<void(AppState)> fn);
  static void Unsubscribe(EventToken token);
};

}  // namespace gs
