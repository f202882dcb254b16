#pragma once
#include <array>
#include <functional>

#include "core/RewardDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Turns a paid-out rewarded advertisement into the bonus its button asked for (reward
// numbers 0 to 10) and shows the three short notices. The instance is the component that
// started last; the rewarded-ad flow reaches it as the RewardDispatcher.
class RewardAdPanels : public Component, public RewardDispatcher {
 public:
  Handle<GameObject> reward;   // success notice
  Handle<GameObject> skipped;  // advertisement-skipped notice
  Handle<GameObject> failed;   // no-advertisement notice
  static RewardAdPanels* instance;

  // Operations of screens that are not in every build of a scene: the arena match, the
  // roster, the power-up shop and the in-play ability offer set these while they exist
  // (docs/game/ads.md, "Rewarded advertisements"). Unset means "not in this scene".
  static std::function<void()> _FmManager;         // reward 6: the arena's _2xReward
  static std::function<void()> _playerSelManager;  // reward 9: the roster's UnlockWithAd
  static std::function<void()> PowerupUpdateUI;    // reward 2: the shop's UpdateUI
  static std::function<void()> WatchAdPanelBackButton, UpdateRageLimittext, UpdateBeamLimittext;

  static constexpr int kRewardCount = 11;
  // Rewards paid by number in this run (the report).
  static std::array<int, kRewardCount> paid;

  void Start() override;
  void OnDestroy() override;

  // Pays reward `RewardNum`; false (and an error in the log) when its target is not in
  // this scene or the number is unknown, so no success is shown for it.
  bool CheckAndGiveReward(int RewardNum) override;

  bool RageAbilityAdd();
  bool BeamAbilityAdd();
  bool FreeCoinsAddMainMenu();
  bool FreeCoinsAddGamePLay();
  bool DoubleReward();
  bool TrippleReward();
  bool DoubleRewardFreeM();
  bool ExtraLife();
  bool ExtraTime();
  bool UnlockWithAd();
  bool _1FreeSpin();

  void RewardSuccess() override;
  void SkippedAd() override;
  void NoAdAvailable() override;

 private:
  bool Missing(int n, const char* what);
  bool AddAbility(const std::string& key, std::function<void()>& refresh, bool rage);
  Routine AddRageCo();
  Routine DisablePanel();
  Routine skippedAdCo();
  Routine NoAdCo();
};

}  // namespace gs
