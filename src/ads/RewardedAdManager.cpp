#include "ads/RewardedAdManager.h"

#include "ads/AdConsent.h"
#include "ads/AdsManager.h"
#include "core/RewardDispatcher.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/scene/SceneManager.h"

namespace gs {

RewardedAdManager* RewardedAdManager::instance = nullptr;

GS_RESET_STATICS(RewardedAdManager) { RewardedAdManager::instance = nullptr; }

namespace {
constexpr int kPlaySceneIndex = 2;
}

void RewardedAdManager::Start() {
  instance = this;
  if (AdConsent::Answered())
    CreateRewardedAd();
  else
    consent_ = AdConsent::answered.Subscribe([this] { CreateRewardedAd(); });
}

void RewardedAdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  AdConsent::answered.Unsubscribe(consent_);
}

void RewardedAdManager::CreateRewardedAd() {
  if (!AdConsent::Answered()) return;  // nothing is requested before the player has answered
  const bool test = AdsManager::instance && AdsManager::instance->showTestAds;
  AdsManager::EnsureMainSdk();
  // The replaced advertisement may be the one raising the event we are in, and it still
  // owes its "closed": it lives on until the next replacement.
  retired_ = std::move(rewardedAd);
  rewardedAd = std::make_unique<RewardedAd>(test ? testRewardedAdId : rewardedAdId);
  rewardedAd->LoadAd(AdConsent::Request());
  // The load-failure event stays unsubscribed: a failed load just leaves nothing ready.
  rewardedAd->OnAdLoaded.Subscribe([this] { HandleRewardedAdLoaded(); });
  rewardedAd->OnAdOpening.Subscribe([this] { HandleRewardedAdOpening(); });
  rewardedAd->OnAdFailedToShow.Subscribe([this](AdError e) { HandleRewardedAdFailedToShow(e); });
  rewardedAd->OnUserEarnedReward.Subscribe([this](Reward r) { HandleUserEarnedReward(r); });
  rewardedAd->OnAdClosed.Subscribe([this] { HandleRewardedAdClosed(); });
}

void RewardedAdManager::ShowRewardedAd(int Num) {
  // The number belongs to the advertisement it was asked for: a press while one is on
  // screen must not change what that one pays.
  if (showing_) {
    Log::Info("RewardedAd already showing; request " + std::to_string(Num) + " ignored");
    return;
  }
  rewardNum = Num;
  if (rewardedAd && rewardedAd->IsLoaded()) {
    showing_ = true;
    paid_ = false;
    rewardedAd->Show();
    Log::Info("AdLoaded");
    return;
  }
  CreateRewardedAd();
  if (SceneManager::GetActiveScene().buildIndex == kPlaySceneIndex && RewardDispatcher::dispatcher)
    RewardDispatcher::dispatcher->NoAdAvailable();
  Log::Info("NotLoaded");
}

void RewardedAdManager::HandleRewardedAdLoaded() { Log::Info("HandleRewardedAdLoaded"); }
void RewardedAdManager::HandleRewardedAdFailedToLoad(const LoadAdError&) { Log::Info("HandleRewardedAdFailedToLoad"); }
void RewardedAdManager::HandleRewardedAdOpening() {}

void RewardedAdManager::HandleRewardedAdFailedToShow(const AdError&) {
  showing_ = false;
  Log::Info("HandleRewardedAdFailedToShow");
  CreateRewardedAd();
}

void RewardedAdManager::HandleRewardedAdClosed() {
  showing_ = false;
  // Closed without its reward: the shown advertisement is spent, so load the next one now
  // and the next press can show it.
  if (!paid_) CreateRewardedAd();
}

void RewardedAdManager::HandleUserEarnedReward(const Reward&) {
  paid_ = true;
  GiveReward();
  Log::Info("HandleUserEarnedReward");
}

void RewardedAdManager::GiveReward() {
  Log::Info("RewardGiven");
  if (RewardDispatcher* p = RewardDispatcher::dispatcher) {
    if (p->CheckAndGiveReward(rewardNum)) p->RewardSuccess();
  } else {
    Log::Error("RewardGiven: no reward panels in this scene; reward " + std::to_string(rewardNum) + " not paid");
  }
  CreateRewardedAd();
}

void RewardedAdManager::AdSkipped() {
  if (RewardDispatcher::dispatcher) RewardDispatcher::dispatcher->SkippedAd();
  Log::Info("Ad Skipped");
}

void RewardedAdManager::NoAdAvailablee() {
  if (RewardDispatcher::dispatcher) RewardDispatcher::dispatcher->NoAdAvailable();
  Log::Info("No Ad");
}

}  // namespace gs
