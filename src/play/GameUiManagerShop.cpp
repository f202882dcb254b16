// The in-game shop of GameUiManager: the ability offer that an empty ability button opens,
// charges bought with crystals, and coins exchanged for crystals.
#include <string>

#include "progression/RewardAdPanels.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "creature/PlayerController.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "progression/CurrencyManager.h"

namespace gs {

namespace {

struct ExchangeRow {
  int coins, crystals;
};
// CrystalsForCoins matches these rows by exact amount, with nothing in between: 1875 coins give 25
// crystals, while 2000 have no row and give -1.
constexpr ExchangeRow kExchange[] = {{1000, 10}, {1875, 25}, {3750, 75}, {5000, 900}};

// The sound is named by a pointer to member, so callers need no manager of their own; without a
// GameManager or a source the call is silent.
void Play(Handle<AudioSource> GameManager::*sound) {
  if (GameManager* gm = GameManager::Instance)
    if (AudioSource* s = (gm->*sound).get()) s->Play();
}

void SetPlay(bool on) {
  if (GameManager* gm = GameManager::Instance) {
    gm->_canmove = on;
    gm->GameStart = on;
  }
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = on;
  // FireBeam takes the opposite value: opening the offer sets it and going back to play clears it.
  // It is static, so it changes even when there is no GameManager.
  PlayerController::FireBeam = !on;
}

std::string CountText(const std::string& key) {
  const int n = Prefs::GetInt(key, 0);
  // A stored 3 reads "3"; zero, a negative count or a key not saved yet reads " + ".
  return n <= 0 ? " + " : std::to_string(n);
}

// The charge a crystal price buys, or null for a price the offer does not have.
const std::string* ChargeFor(int price) {
  // The price is all that tells the two charges apart, so kRagePrice and kBeamPrice must differ;
  // if they were equal, rage would be chosen for both.
  if (price == GameUiManager::kRagePrice) return &Keys::RageAbility;
  if (price == GameUiManager::kBeamPrice) return &Keys::BeamAbility;
  return nullptr;
}

}  // namespace

void GameUiManager::HookShopRewards(bool on) {
  if (on) {
    // These callbacks capture `this`, so they must be unhooked before the manager goes away.
    RewardAdPanels::WatchAdPanelBackButton = [this] { WatchAdPanelBackButton(); };
    RewardAdPanels::UpdateRageLimittext = [this] { UpdateRageLimittext(); };
    RewardAdPanels::UpdateBeamLimittext = [this] { UpdateBeamLimittext(); };
  } else if (Instance == this) {
    // A manager that is no longer Instance leaves the hooks alone, since they may already belong
    // to its successor.
    RewardAdPanels::WatchAdPanelBackButton = nullptr;
    RewardAdPanels::UpdateRageLimittext = nullptr;
    RewardAdPanels::UpdateBeamLimittext = nullptr;
  }
}

int GameUiManager::CrystalsForCoins(int coins) {
  for (const ExchangeRow& r : kExchange)
    if (r.coins == coins) return r.crystals;
  return -1;
}

void GameUiManager::WatchVedioPanel(int num) {
  // 1 offers the beam and 0 the rage. Another number leaves the buttons as they were, but the
  // panel still opens and play still stops.
  if (num == 1) {
    SetActive(RageAbilityButtons, false);
    SetActive(BeamAbilityButtons, true);
  } else if (num == 0) {
    SetActive(BeamAbilityButtons, false);
    SetActive(RageAbilityButtons, true);
  }
  SetActive(BuyAbilityPanel, true);
  SetPlay(false);
}

// The way back into play from the offer: a finished purchase and a charge at its limit come
// through here too, because WatchVedioPanel stopped the run.
void GameUiManager::WatchAdPanelBackButton() {
  Click();
  SetActive(BuyAbilityPanel, false);
  SetPlay(true);
}

void GameUiManager::UpdateRageLimittext() {
  const std::string s = CountText(Keys::RageAbility);
  if (Text* t = RageLimitText.get()) t->text = s;
  for (auto& m : RageLimitMirrors)
    if (Text* t = m.get()) t->text = s;
}

void GameUiManager::UpdateBeamLimittext() {
  if (Text* t = BeamLimitText.get()) t->text = CountText(Keys::BeamAbility);
}

// AbilityAmount is a price in crystals, not a number of charges. This step only picks the next
// panel; ConformAbilityPurchase takes the payment.
void GameUiManager::BuyAbilityWithPrice(int AbilityAmount) {
  Click();
  if (!ChargeFor(AbilityAmount)) {
    Log::Error("BuyAbilityWithPrice: no ability charge costs " + std::to_string(AbilityAmount) + " crystals");
    return;
  }
  // Remembered because ConformAbilityPurchase has no argument. An unknown price has already
  // returned, so it cannot replace a valid choice.
  _currentabilityAmount = AbilityAmount;
  if (Text* t = CrystalsToSpendTxt.get()) t->text = T("ability.spend_crystals", {std::to_string(AbilityAmount)});
  const int gems = CurrencyManager::instance ? CurrencyManager::instance->GetGems() : 0;
  // A balance equal to the price is enough: 30 crystals open the confirmation for a price of 30,
  // 29 lead to the exchange. Without a CurrencyManager the balance counts as 0.
  SetActive(gems < AbilityAmount ? _askForExchange : _conformPurchase2, true);
}

void GameUiManager::ConformAbilityPurchase() {
  SetActive(_conformPurchase2, false);
  const std::string* key = ChargeFor(_currentabilityAmount);
  if (!key) {
    Log::Error("ConformAbilityPurchase: no ability charge costs " + std::to_string(_currentabilityAmount) +
               " crystals; nothing bought");
    return;
  }
  if (!AddFits(Prefs::GetInt(*key, Keys::AbilityShopDefault), 1)) {
    // A charge at the limit cannot grow: the crystals stay where they are.
    Log::Info("ConformAbilityPurchase: " + *key + " is at its limit; nothing bought");
    WatchAdPanelBackButton();
    return;
  }
  // The crystals go first; the charge is granted only when they were taken, and both reach
  // the disk in one save, so no kill leaves the player with the charge and the crystals.
  CurrencyManager* cm = CurrencyManager::instance;
  // The balance is checked again, as the earlier check only chose a panel. SubtractGems stands
  // last, so it is not called when a test before it fails.
  if (!cm || cm->GetGems() < _currentabilityAmount || !cm->SubtractGems(_currentabilityAmount)) {
    Log::Info("ConformAbilityPurchase: not enough crystals for " + std::to_string(_currentabilityAmount));
    SetActive(_askForExchange, true);
    return;
  }
  Prefs::SetInt(*key, SaturatingAdd(Prefs::GetInt(*key, Keys::AbilityShopDefault), 1));
  Prefs::Save();
  // Comparing addresses works because ChargeFor returns a pointer to the Keys object itself, not
  // to a copy.
  if (key == &Keys::RageAbility)
    UpdateRageLimittext();
  else
    UpdateBeamLimittext();
  StartCoroutine(purchaseSuccesfull());
  WatchAdPanelBackButton();
}

void GameUiManager::ExchageCurrency(int CoinsToExchange) {
  const int crystals = CrystalsForCoins(CoinsToExchange);
  if (crystals < 0) {
    Log::Error("ExchageCurrency: the exchange has no row for " + std::to_string(CoinsToExchange) + " coins");
    return;
  }
  // Kept for ConformCurrencyExchange, which looks the row up again from this amount, so the
  // crystals paid out come from the table and not from the text on screen.
  _currentExchangeable = CoinsToExchange;
  if (Text* t = CoinsToExchangeTxt.get()) t->text = std::to_string(CoinsToExchange) + " " + "COINS";
  if (Text* t = CrystalsToGetTxt.get()) t->text = std::to_string(crystals) + " " + "CRYSTALS";
  const int coins = CurrencyManager::instance ? CurrencyManager::instance->GetCoins() : 0;
  if (coins < CoinsToExchange) {
    StartCoroutine(CoinsWarning());
  } else {
    SetActive(_conformPanel, true);
    Play(&GameManager::NextPlayer);
  }
}

void GameUiManager::ConformCurrencyExchange() {
  Click();
  const int crystals = CrystalsForCoins(_currentExchangeable);
  if (crystals < 0) {
    Log::Error("ConformCurrencyExchange: the exchange has no row for " + std::to_string(_currentExchangeable) +
               " coins; nothing exchanged");
    SetActive(_conformPanel, false);
    return;
  }
  CurrencyManager* cm = CurrencyManager::instance;
  if (!cm || cm->GetCoins() < _currentExchangeable || !cm->SubtractCoins(_currentExchangeable)) {
    SetActive(_conformPanel, false);
    StartCoroutine(CoinsWarning());
    return;
  }
  // Reached only after SubtractCoins reported success, so a refused payment gives no crystals. An
  // exchange of 1000 coins adds 10.
  cm->AddGems(crystals);
  Prefs::Save();
  CloseExchangeShop();
  StartCoroutine(purchaseSuccesfull());
}

void GameUiManager::OpenExchangeShop() {
  Click();
  SetActive(_exchangeShopPanel, true);
}

void GameUiManager::CloseExchangeShop() {
  Click();
  SetActive(_exchangeShopPanel, false);
  // The confirmation goes with the shop, so it cannot stay up over a closed exchange.
  SetActive(_conformPanel, false);
}

Routine GameUiManager::CoinsWarning() {
  Play(&GameManager::BuyWarning);
  SetActive(_notEnoughCoins, true);
  co_await WaitForSeconds(3);
  SetActive(_notEnoughCoins, false);
}

// Runs as a coroutine so the caller carries on during the wait: after a charge is bought, the
// offer closes and play resumes while this notice is still up.
Routine GameUiManager::purchaseSuccesfull() {
  Play(&GameManager::PurchaseSuccess);
  SetActive(_purchaseSuccess, true);
  co_await WaitForSeconds(2);
  SetActive(_purchaseSuccess, false);
}

}  // namespace gs
