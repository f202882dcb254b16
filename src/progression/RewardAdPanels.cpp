/*
 * Pays the bonus for a reward number and shows the timed notices of the advertisement flow.
 * CheckAndGiveReward picks one payer by number; a payer returns true once it has paid, or goes
 * through Missing when its target is absent, and that result decides whether the paid counter
 * moves. Targets are reached through the static hooks, the play screen, the play driver and the
 * currency store. Paying and showing a notice are separate calls, so the caller uses the returned
 * bool to choose the notice.
 */
#include "progression/RewardAdPanels.h"

#include <string>

#include "core/Keys.h"
#include "core/PlayGates.h"
#include "core/PlayScreen.h"
#include "core/SaturatingMath.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "progression/CurrencyManager.h"

namespace gs {

RewardAdPanels* RewardAdPanels::instance = nullptr;
std::function<void()> RewardAdPanels::_FmManager;
std::function<void()> RewardAdPanels::_playerSelManager;
std::function<void()> RewardAdPanels::PowerupUpdateUI;
std::function<void()> RewardAdPanels::WatchAdPanelBackButton;
std::function<void()> RewardAdPanels::UpdateRageLimittext;
std::function<void()> RewardAdPanels::UpdateBeamLimittext;
std::array<int, RewardAdPanels::kRewardCount> RewardAdPanels::paid{};

// Puts the statics of the class back to their starting values. A static added to the class needs
// its own line here, or it keeps its old value through a reset.
GS_RESET_STATICS(RewardAdPanels) {
  RewardAdPanels::instance = nullptr;
  RewardAdPanels::_FmManager = nullptr;
  RewardAdPanels::_playerSelManager = nullptr;
  RewardAdPanels::PowerupUpdateUI = nullptr;
  RewardAdPanels::WatchAdPanelBackButton = nullptr;
  RewardAdPanels::UpdateRageLimittext = nullptr;
  RewardAdPanels::UpdateBeamLimittext = nullptr;
  RewardAdPanels::paid.fill(0);
}

namespace {
constexpr int kFreeCoins = 1000;
// Calling an empty std::function throws, so a hook that is not set is passed over here. That suits
// refreshes, which may be skipped; payers that depend on a hook test it themselves and refuse.
void Call(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

void RewardAdPanels::Start() {
  instance = this;
  dispatcher = this;
}

void RewardAdPanels::OnDestroy() {
  // When a newer component has started, the pointers belong to it, and destroying the older one
  // must leave them alone.
  if (instance != this) return;
  instance = nullptr;
  dispatcher = nullptr;
}

// Returns false so that a payer can log and refuse in one return statement. The number is used for
// the log text alone and has to match the payer's case in CheckAndGiveReward.
bool RewardAdPanels::Missing(int n, const char* what) {
  Log::Error("Reward " + std::to_string(n) + " not paid: " + what + " is not in this scene");
  return false;
}

bool RewardAdPanels::CheckAndGiveReward(int RewardNum) {
  bool ok = false;
  switch (RewardNum) {
    case 0: ok = RageAbilityAdd(); break;
    case 1: ok = BeamAbilityAdd(); break;
    case 2: ok = FreeCoinsAddMainMenu(); break;
    case 3: ok = DoubleReward(); break;
    case 4: ok = TrippleReward(); break;
    case 5: ok = FreeCoinsAddGamePLay(); break;
    case 6: ok = DoubleRewardFreeM(); break;
    case 7: ok = ExtraLife(); break;
    case 8: ok = ExtraTime(); break;
    case 9: ok = UnlockWithAd(); break;
    case 10: ok = _1FreeSpin(); break;
    default:
      Log::Error("Reward " + std::to_string(RewardNum) + " is not a reward number; nothing paid");
      return false;
  }
  // The default case has already returned, so the index is 0 to 10 and fits the eleven counters. A
  // refused reward is not counted.
  if (ok) ++paid[static_cast<size_t>(RewardNum)];
  return ok;
}

// Adds one use to the stored count under the key. The screen test comes first, so a refused reward
// leaves the count as it was.
bool RewardAdPanels::AddAbility(const std::string& key, std::function<void()>& refresh, bool rage) {
  if (!PlayScreen::screen) return Missing(rage ? 0 : 1, "the in-play ability offer");
  // Not flushed: the next save writes it.
  Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key), 1));
  if (rage) {
    StartCoroutine(AddRageCo());
  } else {
    Call(WatchAdPanelBackButton);
    Call(refresh);
  }
  return true;
}

bool RewardAdPanels::RageAbilityAdd() { return AddAbility(Keys::RageAbility, UpdateRageLimittext, true); }
bool RewardAdPanels::BeamAbilityAdd() { return AddAbility(Keys::BeamAbility, UpdateBeamLimittext, false); }

// Both hooks run ahead of the wait, so the panel and the limit text do not lag a second behind the
// payment.
Routine RewardAdPanels::AddRageCo() {
  Call(WatchAdPanelBackButton);
  Call(UpdateRageLimittext);
  co_await WaitForSeconds(1);
  SetActive(reward, false);
}

// The coins are paid even when the shop's refresh hook is unset.
bool RewardAdPanels::FreeCoinsAddMainMenu() {
  if (!CurrencyManager::instance) return Missing(2, "the currency store");
  CurrencyManager::instance->AddCoins(kFreeCoins);
  Call(PowerupUpdateUI);
  return true;
}

bool RewardAdPanels::FreeCoinsAddGamePLay() {
  if (!CurrencyManager::instance) return Missing(5, "the currency store");
  CurrencyManager::instance->AddCoins(kFreeCoins);
  return true;
}

bool RewardAdPanels::DoubleReward() {
  if (!PlayScreen::screen) return Missing(3, "the end-of-level reward");
  PlayScreen::screen->Reward2x();
  return true;
}

bool RewardAdPanels::TrippleReward() {
  if (!PlayScreen::screen) return Missing(4, "the end-of-level reward");
  PlayScreen::screen->Reward3x();
  return true;
}

// The hook is both the test and the payment: being set means the arena match exists, and calling
// it pays.
bool RewardAdPanels::DoubleRewardFreeM() {
  if (!_FmManager) return Missing(6, "the arena match");
  _FmManager();
  return true;
}

bool RewardAdPanels::ExtraLife() {
  if (!PlayGates::driver) return Missing(7, "the play driver");
  PlayGates::driver->GiveLifeToPlayer();
  return true;
}

bool RewardAdPanels::ExtraTime() {
  if (!PlayGates::driver) return Missing(8, "the play driver");
  PlayGates::driver->GiveExtraTime();
  return true;
}

bool RewardAdPanels::UnlockWithAd() {
  if (!_playerSelManager) return Missing(9, "the creature roster");
  _playerSelManager();
  return true;
}

// Sets the flag instead of adding to it, so two of these rewards before a spin still give one free
// spin. SpinManager polls the same flag and brings up its button from it.
bool RewardAdPanels::_1FreeSpin() {
  Prefs::SetInt(Keys::HasFreeSpin, 1);
  return true;
}

void RewardAdPanels::RewardSuccess() {
  SetActive(reward, true);
  StartCoroutine(DisablePanel());
}

// The three notices have their own objects and their own coroutines, so one notice's timer does
// not hide another.
void RewardAdPanels::SkippedAd() {
  SetActive(skipped, true);
  StartCoroutine(skippedAdCo());
}

void RewardAdPanels::NoAdAvailable() {
  SetActive(failed, true);
  StartCoroutine(NoAdCo());
}

Routine RewardAdPanels::DisablePanel() {
  co_await WaitForSeconds(2);
  SetActive(reward, false);
}

Routine RewardAdPanels::skippedAdCo() {
  co_await WaitForSeconds(2);
  SetActive(skipped, false);
}

Routine RewardAdPanels::NoAdCo() {
  co_await WaitForSeconds(2);
  SetActive(failed, false);
}

}  // namespace gs
