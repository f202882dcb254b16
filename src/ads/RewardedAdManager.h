#pragma once
#include <memory>
#include <string>

#include "adapters/ads/MobileAds.h"
#include "engine/object/GameObject.h"

namespace gs {

// Every button that trades an advertisement for a bonus calls ShowRewardedAd with its reward
// number; a paid-out advertisement hands that number to RewardAdPanels. The instance is the
// component that started last.
class RewardedAdManager : public Component {
 public:
  static RewardedAdManager* instance;
  std::string rewardedAdId;
  std::string testRewardedAdId;  // the unit used when the ad service shows test advertisements

  void Start() override;
  void OnDestroy() override;

  void ShowRewardedAd(int Num);
  void GiveReward();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const LoadAdError& e);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const AdError& e);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const Reward& r);

  // What tests read.
  bool showing() const { return showing_; }
  int requestedReward() const { return rewardNum; }
  const RewardedAd* current() const { return rewardedAd.get(); }

 private:
  void CreateRewardedAd();
  void AdSkipped();
  void NoAdAvailablee();

  std::unique_ptr<RewardedAd> rewardedAd;
  std::unique_ptr<RewardedAd> retired_;
  int rewardNum = 0;
  bool showing_ = false;
  bool paid_ = false;
  EventToken consent_;
};

}  // namespace gs
