/*
 * Drives the menu's creature picker, deciding which model stands on the stage and which of the
 * select, buy, advertisement and level controls go with it. Paging and faction changes go through
 * ShowCurrent, which brings the index into range and switches one model on; the offer operations
 * then set the controls from the saved unlock flags. Buy and UnlockWithAd write those flags and
 * redraw the offer afterwards. The browsing position, SelectedPlayerNum and _PlayersType, is kept
 * apart from the static selectedPlayer, so paging alone changes no choice. Awake has to run before
 * an advertisement can pay out here, because it registers the callback.
 */
#include "progression/PlayerSelManager.h"

#include <algorithm>

#include "ads/RewardedAdManager.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "core/UnlockTerms.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuManager.h"
#include "progression/RewardAdPanels.h"

namespace gs {

namespace {
// Reward 9 through the rewarded-advertisement flow. One that is not loaded yet is asked
// for (the request starts its load) but reported as not available.
bool RequestRosterUnlockAd() {
  RewardedAdManager* ads = RewardedAdManager::instance;
  if (!ads) return false;
  // Read before the request, which can itself change what the flow reports, so the answer
  // describes the moment of asking.
  const bool ready = ads->current() && ads->current()->IsLoaded() && !ads->showing();
  ads->ShowRewardedAd(9);
  return ready;
}
}  // namespace

// Held as a replaceable function: WatchAdToUnlock depends only on the yes or no it returns, and
// takes an empty function as a no.
std::function<bool()> PlayerSelManager::requestUnlockAd = RequestRosterUnlockAd;

int PlayerSelManager::selectedPlayer = 0;
int PlayerSelManager::AdsToWatchNum = 0;
int PlayerSelManager::UnlockAtLevelNum = 0;

// Puts the shared statics back to their initial values, the request function included. A static
// added to this class needs its line here as well, or its value outlives the reset.
GS_RESET_STATICS(PlayerSelManager) {
  PlayerSelManager::selectedPlayer = 0;
  PlayerSelManager::AdsToWatchNum = 0;
  PlayerSelManager::UnlockAtLevelNum = 0;
  PlayerSelManager::requestUnlockAd = RequestRosterUnlockAd;
}


namespace {
// Two overloads, because the faction tabs are held as buttons and the paging arrows as plain
// objects. A handle with no live target, or an object without a Button, is skipped.
void SetInteractable(const Handle<Button>& h, bool on) {
  if (Button* b = h.get()) b->interactable = on;
}
void SetInteractable(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get())
    if (auto* b = g->GetComponent<Button>()) b->interactable = on;
}
void SetText(const Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
// Null while no menu manager exists, so callers test it before asking for a sound.
MenuManager* Menu() { return MenuManager::Instance; }
}  // namespace

void PlayerSelManager::Awake() {
  _PlayersType = Prefs::GetInt(Keys::PlayerType, 0) != 0 ? 1 : 0;
  AdsToWatchNum = 0;
  UnlockAtLevelNum = 0;
  selectedPlayer = Prefs::GetInt(Keys::SelectedPlayer);
  // The body runs at most once, since it sets the flag that the condition tests. SelectedPlayerNum
  // still has its starting value here (0 unless set beforehand), so a first run owns creature 0 of
  // both factions.
  while (Prefs::GetInt(Keys::FirstTime) == 0) {
    Prefs::SetInt(Keys::PlayerType, 0);
    Prefs::SetInt(Keys::FirstTime, 1);
    Prefs::SetInt(Keys::Cars(SelectedPlayerNum, 0), 1);
    Prefs::SetInt(Keys::Cars(SelectedPlayerNum, 1), 1);
  }
  ChangePlayerType(_PlayersType);
  TurnOnSelectedPlyer();
  // The callback captures this, so OnDestroy has to clear it; otherwise a later reward would call
  // into a destroyed object.
  RewardAdPanels::_playerSelManager = [this] { UnlockWithAd(); };
}

void PlayerSelManager::OnDestroy() { RewardAdPanels::_playerSelManager = nullptr; }

// Ownership is one saved flag per creature and faction: creature 2 of faction 0 and creature 2 of
// faction 1 are unlocked separately.
bool PlayerSelManager::IsUnlocked(int creature, int faction) const {
  return Prefs::GetInt(Keys::Cars(creature, faction)) != 0;
}

int PlayerSelManager::PriceOf(int creature) const {
  if (creature < 0 || creature >= static_cast<int>(PlayerPrice.size())) return 0;
  return PlayerPrice[static_cast<size_t>(creature)];
}

int PlayerSelManager::CreatureCount(int faction) const {
  return static_cast<int>((faction == 0 ? _VantorPlayers : _ZorboPlunkPlayers).size());
}

GameObject* PlayerSelManager::ShownModel() const {
  const auto& list = _PlayersType == 0 ? _VantorPlayers : _ZorboPlunkPlayers;
  if (SelectedPlayerNum < 0 || SelectedPlayerNum >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(SelectedPlayerNum)].get();
}

// Works on the current faction's list only. Hiding the other faction's models is left to
// TurnOnSelectedPlyer and TurnOnMainMenuPlyer.
void PlayerSelManager::ShowCurrent() {
  auto& list = List(_PlayersType);
  const int last = static_cast<int>(list.size()) - 1;
  // With 4 models last is 3, so an index paged to 4 comes back to 3 and the next button goes dead.
  // An empty list gives last = -1; the inner max then keeps the upper bound at 0, because
  // std::clamp needs its bounds in order.
  SelectedPlayerNum = std::clamp(SelectedPlayerNum, 0, std::max(0, last));
  // The model already on show is switched off too, so that switching it on again counts as a fresh
  // showing.
  for (auto& m : list) SetActive(m, false);
  // Showing the model runs its PlayerStatus, which sets up the offer for it.
  if (!list.empty()) SetActive(list[static_cast<size_t>(SelectedPlayerNum)], true);
  SetInteractable(PreviousButton, SelectedPlayerNum > 0);
  SetInteractable(NextButton, SelectedPlayerNum < last);
}

void PlayerSelManager::UpdateVantorPlayer() {
  _PlayersType = 0;
  ShowCurrent();
}

void PlayerSelManager::UpdateZorboPlunkPlayer() {
  _PlayersType = 1;
  ShowCurrent();
}

void PlayerSelManager::TurnOnSelectedPlyer() {
  SelectedPlayerNum = selectedPlayer;
  // ShowCurrent touches just its own faction, so the other list is hidden here, or two models
  // could stand on the stage together.
  for (auto& m : List(_PlayersType == 0 ? 1 : 0)) SetActive(m, false);
  if (_PlayersType == 0) UpdateVantorPlayer();
  else UpdateZorboPlunkPlayer();
}

void PlayerSelManager::SetTabs(int faction) {
  SetActive(_loadVantorHighlight, faction == 0);
  SetInteractable(_loadVantorPlayers, faction != 0);
  SetActive(_loadZorboHighlight, faction != 0);
  SetInteractable(_LoadPlunkPlayers, faction == 0);
}

// Takes any non-zero value as faction 1. TurnOnSelectedPlyer sets the index to selectedPlayer, so
// a change of tab lands on the chosen number within the new faction, as far as its list reaches.
// The saved PlayerType is not written.
void PlayerSelManager::ChangePlayerType(int v) {
  SelectedPlayerNum = 0;
  _PlayersType = v != 0 ? 1 : 0;
  SetTabs(_PlayersType);
  TurnOnSelectedPlyer();
  CheckPlayerStatus();
}

void PlayerSelManager::nextPlayer() {
  if (Menu()) Menu()->NextPlayerSound();
  // May step past the end; ShowCurrent clamps it before the list is indexed.
  ++SelectedPlayerNum;
  if (_PlayersType == 0) UpdateVantorPlayer();
  else UpdateZorboPlunkPlayer();
}

void PlayerSelManager::PreviousPlayer() {
  if (Menu()) Menu()->NextPlayerSound();
  if (SelectedPlayerNum > 0) --SelectedPlayerNum;
  if (_PlayersType == 0) UpdateVantorPlayer();
  else UpdateZorboPlunkPlayer();
}

// Looks at the chosen creature, not at wherever paging had got to. For a locked one it renews the
// price and leaves the offer buttons as they were last set.
void PlayerSelManager::CheckPlayerStatus() {
  // Clamped like the model on show, so a shorter faction list never reads past its end.
  SelectedPlayerNum = std::clamp(selectedPlayer, 0, std::max(0, CreatureCount(_PlayersType) - 1));
  if (IsUnlocked(SelectedPlayerNum, _PlayersType)) {
    SetActive(SelectButton, true);
    SetActive(BuyButton, false);
    SetActive(UnlockWithAdBtn, false);
    SetActive(UnlockWithLevelMsg, false);
  } else {
    SetText(PriceText, std::to_string(PriceOf(SelectedPlayerNum)));
  }
  ShowWaysOn();
}

// At the arena entrance ownership decides about the play button; otherwise it stays as the caller
// left it. That is why the offer operations hide the button first and come here afterwards.
void PlayerSelManager::ShowWaysOn() {
  if (arenaEntrance) SetActive(_playFreeModeBtn, IsUnlocked(SelectedPlayerNum, _PlayersType));
  SetActive(_modeChoiceBtn, !arenaEntrance);
}

// Drops any browsing: index and faction are both set again, the faction from the saved value
// rather than from the tab last opened.
void PlayerSelManager::TurnOnMainMenuPlyer() {
  SelectedPlayerNum = selectedPlayer;
  _PlayersType = Prefs::GetInt(Keys::PlayerType) != 0 ? 1 : 0;
  SetTabs(_PlayersType);
  for (auto& m : List(_PlayersType == 0 ? 1 : 0)) SetActive(m, false);
  ShowCurrent();
}

void PlayerSelManager::UnlockWithAdFun() {
  PlayerUnlockingUiWithAd();
  Log::Info("UnlockingWithAd");
}

void PlayerSelManager::UnlockWithCoinsFun() {
  PlayerUnlockingWithCoins();
  Log::Info("UnlockingWithCoins");
}

void PlayerSelManager::UnlockWithLevelsFun() {
  PlayerUnlockingWithLevels();
  Log::Info("UnlockingWithLevels");
}

void PlayerSelManager::PlayerUnlockingWithCoins() {
  Log::Info("PlayerStatsUpdated");
  if (!IsUnlocked(SelectedPlayerNum, _PlayersType)) SetActive(_playFreeModeBtn, false);
  ShowOffer();
}

void PlayerSelManager::PlayerUnlockingUiWithAd() {
  Log::Info("PlayerStatsUpdated");
  SetActive(_playFreeModeBtn, false);
  ShowOffer();
}

// The offer row for the creature on show: select it, or buy it and watch to unlock it.
void PlayerSelManager::ShowOffer() {
  const bool unlocked = IsUnlocked(SelectedPlayerNum, _PlayersType);
  SetActive(SelectButton, unlocked);
  SetActive(BuyButton, !unlocked);
  SetActive(UnlockWithAdBtn, !unlocked);
  SetActive(UnlockWithLevelMsg, false);
  ShowWaysOn();
  // The price and the counter belong to the ways of unlocking that were just hidden, so an owned
  // creature needs neither.
  if (unlocked) return;
  SetText(PriceText, std::to_string(PriceOf(SelectedPlayerNum)));
  ShowAdProgress();
}

// What the creature needs: its own count when its terms name one (a creature unlocked by
// coins can also be watched for), else the roster's requirement of the creature on show.
// The bar and the unlock use the same number.
int PlayerSelManager::AdsNeeded(int creature, int faction) {
  // An index outside the list, a model without UnlockTerms and a count of 0 all fall through to
  // the shared number. A creature whose own count is 4 needs 4, whatever AdsToWatchNum holds.
  auto& list = List(faction);
  if (creature >= 0 && creature < static_cast<int>(list.size()))
    if (GameObject* m = list[static_cast<size_t>(creature)].get())
      if (auto* s = m->GetComponent<UnlockTerms>(); s && s->AdsToWatch != 0) return s->AdsToWatch;
  return AdsToWatchNum;
}

void PlayerSelManager::ShowAdProgress() {
  // Progress is saved by creature number alone, so creature 2 of either faction reads the same
  // count.
  const int watched = Prefs::GetInt(Keys::AdsToWatch(SelectedPlayerNum));
  const int needed = AdsNeeded(SelectedPlayerNum, _PlayersType);
  SetText(AdsWatchedTxt, std::to_string(watched));
  SetText(TotalAdsToWatchTxt, std::to_string(needed));
  // A requirement below 1 (a static never set) shows an empty bar and no counter rather
  // than dividing by it.
  const bool counted = needed >= 1;
  SetActive(AdsCounter, counted);
  // With 2 watched of 5 needed the bar fills to 0.4; the casts come before the division because
  // integers would give 0.
  const float ratio = counted ? static_cast<float>(watched) / static_cast<float>(needed) : 0.0f;
  if (Image* bar = AdsProgressBar.get()) bar->setFillAmount(ratio);
  Log::Info(std::to_string(ratio));
}

// Only displays the level condition: no level is compared and no flag is written here.
void PlayerSelManager::PlayerUnlockingWithLevels() {
  Log::Info("PlayerStatsUpdated");
  if (IsUnlocked(SelectedPlayerNum, _PlayersType)) {
    SetActive(SelectButton, true);
    SetActive(UnlockWithLevelMsg, false);
    SetActive(BuyButton, false);
    SetActive(UnlockWithAdBtn, false);
  } else {
    SetActive(_playFreeModeBtn, false);
    SetActive(SelectButton, false);
    SetActive(BuyButton, false);
    SetActive(UnlockWithAdBtn, false);
    SetActive(UnlockWithLevelMsg, true);
    SetText(UnlockLevelNumTxt, std::to_string(UnlockAtLevelNum));
  }
  ShowWaysOn();
}

void PlayerSelManager::Buy() {
  const int n = SelectedPlayerNum, price = PriceOf(n);
  CurrencyManager* cm = CurrencyManager::instance;
  // A missing currency manager is treated like too few coins, so the lines below can use cm
  // without another test.
  if (!cm || cm->GetCoins() < price) {
    StartCoroutine(buywarning());
    return;
  }
  if (Menu()) Menu()->PurchaseSuccesSound();
  // The creature is the player's only once its price was taken.
  if (!cm->SubtractCoins(price)) return;
  Prefs::SetInt(Keys::Cars(n, _PlayersType), 1);
  // The flag has to be written before these calls: they read it again and so replace the buy
  // controls with the select button.
  PlayerUnlockingWithCoins();
  PlayerUnlockingUiWithAd();
}

Routine PlayerSelManager::buywarning() {
  if (Menu()) Menu()->BuyWarningSound();
  SetActive(buyWarning, true);
  co_await WaitForSeconds(1);
  SetActive(buyWarning, false);
}

void PlayerSelManager::WatchAdToUnlock() {
  // Noted before the request, so that a reward delivered during the call would already find its
  // creature. A refusal sets it back to -1, leaving no claim pending.
  _adCreature = SelectedPlayerNum;
  _adFaction = _PlayersType;
  if (!requestUnlockAd || !requestUnlockAd()) {
    _adCreature = -1;
    StartCoroutine(NoAdWarning());
  }
}

Routine PlayerSelManager::NoAdWarning() {
  if (Menu()) Menu()->BuyWarningSound();
  SetActive(_noAdNotice, true);
  co_await WaitForSeconds(2);
  SetActive(_noAdNotice, false);
}

void PlayerSelManager::UnlockWithAd() {
  // The advertisement pays the creature it was watched for, even if the player paged on.
  const int n = _adCreature >= 0 ? _adCreature : SelectedPlayerNum;
  const int t = _adCreature >= 0 ? _adFaction : _PlayersType;
  // A claim is used once; a further reward without a new request pays the creature on show.
  _adCreature = -1;
  const int needed = AdsNeeded(n, t);

  const std::string key = Keys::AdsToWatch(n);
  // Saturating, so a count at the integer limit stays there instead of wrapping to a negative
  // number.
  const int watched = SaturatingAdd(Prefs::GetInt(key), 1);
  Prefs::SetInt(key, watched);
  Prefs::Save();
  Log::Info(std::to_string(watched) + "CurrentAdWatched");
  Log::Info(std::to_string(needed) + "TotalAdsToWatched");
  // Both parts must match, as the two factions use the same creature numbers.
  const bool onShow = n == SelectedPlayerNum && t == _PlayersType;
  // With 3 needed and 2 stored, this advertisement makes 3 and sets the flag; with 1 stored only
  // the counter moves.
  if (watched >= needed) {
    Prefs::SetInt(Keys::Cars(n, t), 1);
    if (onShow) SetActive(UnlockWithAdBtn, false);
    if (Menu()) Menu()->PurchaseSuccesSound();
  }
  // Refresh the offer of the creature on show when it is the one paid, or one unlocked by
  // advertisements (its counter may be the shared one that just moved); another creature
  // on show keeps its own offer.
  bool refresh = onShow;
  if (GameObject* shown = ShownModel())
    if (auto* s = shown->GetComponent<UnlockTerms>(); s && s->CurrentUnlockState == UnlockStates::UnlockWithAd)
      refresh = true;
  if (refresh) PlayerUnlockingUiWithAd();
}

}  // namespace gs
