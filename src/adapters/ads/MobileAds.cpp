/*
 * Carries the game's calls for the main advertising network to the current LocalAdNetwork and
 * turns that network's callbacks into events on the game's ad objects. An ad object holds no more
 * than an id, where 0 means it has no advertisement and its calls do nothing. The usual order is
 * create, load, show, Destroy; an object that goes without Destroy orphans its advertisement,
 * which drops the callbacks but not the view. Hooks of full-screen ads hold weak pointers, while
 * those of rewarded ads and banners hold `this` and depend on that orphaning.
 */
#include "adapters/ads/MobileAds.h"

#include "adapters/ads/LocalAdNetwork.h"

namespace gs {

namespace {
LocalAdNetwork* Net() { return LocalAdNetwork::current(); }
}  // namespace

void MobileAds::Initialize(std::function<void()> done) {
  if (LocalAdNetwork* n = Net()) n->Initialize(std::move(done));
}

bool MobileAds::IsInitialized() { return Net() && Net()->initialised(); }
bool MobileAds::IsFullScreenAdShowing() { return Net() && Net()->fullScreenShowing(); }

// With no network installed there are no caps to refuse the promotion, so the answer is true.
bool MobileAds::ServeHouseAd(const AdRequest& request) { return !Net() || Net()->ServeHouseAd(request); }

// ---- full-screen

FullScreenAd::~FullScreenAd() {
  // After Destroy the id is 0, so an advertisement already freed is not orphaned as well.
  if (LocalAdNetwork* n = Net(); n && id_) n->Orphan(id_);
}

bool FullScreenAd::CanShowAd() const { return id_ && Net() && Net()->IsLoaded(id_); }

void FullScreenAd::Show() {
  LocalAdNetwork* n = Net();
  if (!n || !id_) return;
  // The hooks must not keep the ad alive, so they lock a weak pointer for each event. Once the
  // owner drops its last shared_ptr the events go nowhere. This needs an object owned by a
  // shared_ptr, as LoadFullScreen makes it; otherwise the weak pointer is empty and no event is
  // raised.
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  auto raise = [self](Event<> FullScreenAd::*e) {
    return [self, e] {
      // The locked pointer also keeps the ad alive until Raise returns, even if a handler releases
      // the owner's copy.
      if (auto s = self.lock()) (s.get()->*e).Raise();
    };
  };
  LocalAdNetwork::ShowHooks h;
  h.opened = raise(&FullScreenAd::OnAdFullScreenContentOpened);
  h.impression = raise(&FullScreenAd::OnAdImpressionRecorded);
  h.clicked = raise(&FullScreenAd::OnAdClicked);
  h.closed = raise(&FullScreenAd::OnAdFullScreenContentClosed);
  h.paid = [self](const AdValue& v) {
    if (auto s = self.lock()) s->OnAdPaid.Raise(v);
  };
  h.failed = [self](const AdError& e) {
    if (auto s = self.lock()) s->OnAdFullScreenContentFailed.Raise(e);
  };
  n->Show(id_, std::move(h));
}

void FullScreenAd::Destroy() {
  if (LocalAdNetwork* n = Net(); n && id_) n->DestroyAd(id_);
  id_ = 0;
}

namespace {
template <class T>
void LoadFullScreen(AdFormat format, const std::string& unit, const AdRequest& request,
                    std::function<void(std::shared_ptr<T>, const LoadAdError*)> done) {
  LocalAdNetwork* n = Net();
  if (!n) return;
  auto ad = std::make_shared<T>(n->NewAd(format, unit));
  // The callback holds the ad's shared_ptr, because until the load resolves nobody else owns it.
  // On success that ownership passes to `done`; on failure `done` gets null and the error, and the
  // advertisement is freed afterwards.
  n->Load(ad->id(), request, [ad, done = std::move(done)](const AdError* error) mutable {
            if (!done) return;
            if (error) {
              done(nullptr, error);
              ad->Destroy();
            } else {
              done(ad, nullptr);
            }
          });
}
}  // namespace

void InterstitialAd::Load(const std::string& adUnit, const AdRequest& request, LoadCallback done) {
  LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, adUnit, request, std::move(done));
}

void AppOpenAd::Load(const std::string& adUnit, ScreenOrientation, const AdRequest& request, LoadCallback done) {
  LoadFullScreen<AppOpenAd>(AdFormat::AppOpen, adUnit, request, std::move(done));
}

// ---- rewarded

RewardedAd::RewardedAd(std::string adUnit) : unit_(std::move(adUnit)) {
  if (LocalAdNetwork* n = Net()) id_ = n->NewAd(AdFormat::Rewarded, unit_);
}

RewardedAd::~RewardedAd() {
  if (LocalAdNetwork* n = Net(); n && id_) n->Orphan(id_);
}

void RewardedAd::LoadAd(const AdRequest& request) {
  LocalAdNetwork* n = Net();
  if (!n || !id_) return;
  n->Load(id_, request, [this](const AdError* error) {
    if (error)
      OnAdFailedToLoad.Raise(*error);
    else
      OnAdLoaded.Raise();
  });
}

bool RewardedAd::IsLoaded() const { return id_ && Net() && Net()->IsLoaded(id_); }

void RewardedAd::Show() {
  LocalAdNetwork* n = Net();
  if (!n || !id_) return;
  // The network drops these hooks when this object goes (Orphan), so `this` is safe.
  LocalAdNetwork::ShowHooks h;
  // The reward is a default Reward whatever the unit. Impression, click and paid hooks stay empty,
  // as this class has no events for them.
  h.opened = [this] { OnAdOpening.Raise(); };
  h.closed = [this] { OnAdClosed.Raise(); };
  h.earned = [this] { OnUserEarnedReward.Raise(Reward{}); };
  h.failed = [this](const AdError& e) { OnAdFailedToShow.Raise(e); };
  n->Show(id_, std::move(h));
}

// ---- banners

BannerView::BannerView(std::string adUnit, AdSize size, AdPosition position) {
  if (LocalAdNetwork* n = Net()) {
    id_ = n->NewAd(AdFormat::Banner, std::move(adUnit));
    // The place is set under the new id before any load, so a banner that fills already knows
    // where to be drawn.
    n->PlaceBanner(id_, size, position);
  }
}

BannerView::~BannerView() {
  if (LocalAdNetwork* n = Net(); n && id_) n->Orphan(id_);
}

void BannerView::LoadAd(const AdRequest& request) {
  LocalAdNetwork* n = Net();
  if (!n || !id_) return;
  n->Load(id_, request, [this](const AdError* error) {
    if (error)
      OnBannerAdLoadFailed.Raise(*error);
    else
      OnBannerAdLoaded.Raise();
  });
}

void BannerView::Destroy() {
  if (LocalAdNetwork* n = Net(); n && id_) n->DestroyAd(id_);
  id_ = 0;
}

// ---- app state

EventToken AppStateEventNotifier::Subscribe(std::function<void(AppState)> fn) {
  LocalAdNetwork* n = Net();
  return n ? n->appStateChanged.Subscribe(std::move(fn)) : EventToken{};
}

void AppStateEventNotifier::Unsubscribe(EventToken token) {
  if (LocalAdNetwork* n = Net(); n && token) n->appStateChanged.Unsubscribe(token);
}

}  // namespace gs
