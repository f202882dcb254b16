#pragma once

namespace gs {

// The reward-ad panels as the rewarded-ad flow sees them: the dispatcher that pays a reward
// number and shows the three notices. RewardAdPanels inherits it; `dispatcher` is the live
// RewardAdPanels::instance for the ad flow, which sits below the progression layer.
class RewardDispatcher {
 public:
  static RewardDispatcher* dispatcher;

  virtual bool CheckAndGiveReward(int RewardNum) = 0;
  virtual void RewardSuccess() = 0;
  virtual void SkippedAd() = 0;
  virtual void NoAdAvailable() = 0;

 protected:
  ~RewardDispatcher() = default;
};

}  // namespace gs
