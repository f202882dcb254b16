/*
 * Writes the coin and gem balances into their texts whenever the matching event arrives. The event
 * carries only the settings key, so Show reads the amount from the store itself.
 */
#include "progression/CurrencyUi.h"

#include "engine/diag/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"

namespace gs {

void CurrencyUi::OnEnable() {
  coins_ = CurrencyManager::coinsChangedEvent.Subscribe([this](const std::string& k) { UpdateCoinsUi(k); });
  gems_ = CurrencyManager::gemsChangedEvent.Subscribe([this](const std::string& k) { UpdateGemsUi(k); });
}

void CurrencyUi::OnDisable() {
  // The handlers capture `this`, so they must not stay subscribed once the component is off.
  CurrencyManager::coinsChangedEvent.Unsubscribe(coins_);
  CurrencyManager::gemsChangedEvent.Unsubscribe(gems_);
}

void CurrencyUi::Start() {
  // The first paint, for when no event has come yet; without a currency manager the texts stay as
  // they are.
  if (_updatedOnce || !CurrencyManager::instance) return;
  UpdateCoinsUi(CurrencyManager::instance->_coinsPref);
  UpdateGemsUi(CurrencyManager::instance->_gemsPref);
}

bool CurrencyUi::Show(const Handle<Text>& text, const std::string& key) {
  Text* t = text.get();
  if (!t) return false;
  int value = Prefs::GetInt(key, 0);
  t->text = std::to_string(value);
  _updatedOnce = true;
  Log::Info(std::to_string(value));
  return true;
}

void CurrencyUi::UpdateCoinsUi(const std::string& name) { Show(_coinsText, name); }
void CurrencyUi::UpdateGemsUi(const std::string& name) { Show(_gemsText, name); }

}  // namespace gs
