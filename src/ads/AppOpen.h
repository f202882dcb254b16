#pragma once
#include <memory>
#include <string>

#include "adapters/ads/MobileAds.h"
#include "engine/object/GameObject.h"

namespace gs {

// An app-open advertisement shortly after start and on every return to the foreground;
// one is kept loaded, reloaded after every show or failed show.
class AppOpen : public Component {
 public:
  std::string _adUnitId;
  static bool CheckFirstGDPR;

  void Start() override;
  void OnDestroy() override;

  void LoadAppOpenAd();
  void ShowAppOpenAd();

  bool held() const { return appOpenAd != nullptr; }

 private:
  void RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad);
  void OnAppStateChanged(AppState state);
  Routine ShowAppOpenAdWithDelay();

  std::shared_ptr<AppOpenAd> appOpenAd;
  std::shared_ptr<AppOpenAd> onScreen_;  // kept until its "closed" arrives
  EventToken appState_, consent_;
};

}  // namespace gs
