/*
 * Holds a loaded app-open ad and tries to show it after a start-up delay and again when the app
 * returns to the foreground. A show needs a held ad that can be shown and no other full-screen ad;
 * otherwise that chance passes. Closing or failing to show asks for the next ad.
 */
#include "ads/AppOpen.h"

#include "ads/AdConsent.h"
#include "ads/AdsManager.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

bool AppOpen::CheckFirstGDPR = false;

GS_RESET_STATICS(AppOpen) { AppOpen::CheckFirstGDPR = false; }

void AppOpen::Start() {
  appState_ = AppStateEventNotifier::Subscribe([this](AppState s) { OnAppStateChanged(s); });
  if (AdConsent::Answered())
    LoadAppOpenAd();
  else
    consent_ = AdConsent::answered.Subscribe([this] { LoadAppOpenAd(); });
  // AdConsent::BeginSession sets CheckFirstGDPR, so it must run before this Start for an
  // unanswered session to skip the start-up show.
  if (!CheckFirstGDPR) Invoke([this] { ShowAppOpenAd(); }, 4.5f);
}

void AppOpen::OnDestroy() {
  // Both callbacks hold a bare this and could run on a destroyed component if left subscribed.
  AppStateEventNotifier::Unsubscribe(appState_);
  AdConsent::answered.Unsubscribe(consent_);
}

void AppOpen::LoadAppOpenAd() {
  if (!AdConsent::Answered()) return;  // nothing is requested before the player has answered
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  Log::Info("Loading the app open ad.");
  AdsManager::EnsureMainSdk();
  Handle<AppOpen> self = this;
  AppOpenAd::Load(_adUnitId, ScreenOrientation::LandscapeLeft, AdConsent::Request(),
                  [self](std::shared_ptr<AppOpenAd> ad, const LoadAdError* error) {
                    AppOpen* a = self.get();
                    if (!a || !ad || error) return;
                    Log::Info("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
                    a->appOpenAd = ad;
                    a->RegisterEventHandlers(ad);
                  });
}

void AppOpen::RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad) {
  Handle<AppOpen> self = this;
  ad->OnAdPaid.Subscribe([](AdValue v) {
    Log::Info("App open ad paid " + std::to_string(v.Value) + " " + v.CurrencyCode + ".");
  });
  ad->OnAdImpressionRecorded.Subscribe([] { Log::Info("App open ad recorded an impression."); });
  ad->OnAdClicked.Subscribe([] { Log::Info("App open ad was clicked."); });
  ad->OnAdFullScreenContentOpened.Subscribe([] { Log::Info("App open ad full screen content opened."); });
  ad->OnAdFullScreenContentClosed.Subscribe([self] {
    Log::Info("App open ad full screen content closed.");
    if (AppOpen* a = self.get()) {
      // The order matters: LoadAppOpenAd destroys and releases the held ad, while onScreen_ keeps
      // the shown one alive until that call is over.
      a->LoadAppOpenAd();
      a->onScreen_.reset();
    }
  });
  ad->OnAdFullScreenContentFailed.Subscribe([self](AdError) {
    if (AppOpen* a = self.get()) {
      a->LoadAppOpenAd();
      a->onScreen_.reset();
    }
  });
}

void AppOpen::OnAppStateChanged(AppState state) {
  Log::Info(std::string("App State changed to : ") + AppStateName(state));
  // Only a return to the foreground leads to a show, after 0.2 seconds; whether an ad is ready is
  // checked then, not now.
  if (state == AppState::Foreground) StartCoroutine(ShowAppOpenAdWithDelay());
}

Routine AppOpen::ShowAppOpenAdWithDelay() {
  co_await WaitForSeconds(0.2f);
  ShowAppOpenAd();
}

void AppOpen::ShowAppOpenAd() {
  if (!appOpenAd || !appOpenAd->CanShowAd()) return;
  // Never over another full-screen advertisement; this one stays held for the next chance.
  if (MobileAds::IsFullScreenAdShowing()) {
    Log::Info("App open ad not shown: another advertisement is on screen.");
    return;
  }
  Log::Info("Showing app open ad.");
  // A second owner, so the ad outlives LoadAppOpenAd dropping appOpenAd.
  onScreen_ = appOpenAd;
  appOpenAd->Show();
}

}  // namespace gs
