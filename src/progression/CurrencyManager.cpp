/*
 * Keeps coins and gems in the settings store, with no copy in memory. Adding and subtracting share
 * one path per direction, chosen by key, and each successful change is written first and then
 * announced, because listeners read the new balance from the store.
 */
#include "progression/CurrencyManager.h"

#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"

namespace gs {

CurrencyManager* CurrencyManager::instance = nullptr;
CurrencyManager::OnCoinsChangeEvent CurrencyManager::coinsChangedEvent;
CurrencyManager::OnGemsChangeEvent CurrencyManager::gemsChangedEvent;

GS_RESET_STATICS(CurrencyManager) {
  CurrencyManager::instance = nullptr;
  CurrencyManager::coinsChangedEvent.Clear();
  CurrencyManager::gemsChangedEvent.Clear();
}

void CurrencyManager::Awake() {
  if (instance && instance != this) {
    Destroy(gameObject());
  } else {
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
  // The marker key makes this a one-time seeding, so SetDefaults has to come before the first
  // Awake to affect it.
  if (!Prefs::HasKey(Keys::FirstTimeUpdate)) {
    Prefs::SetInt(_coinsPref, _CoinDefaultValue);
    Prefs::SetInt(_gemsPref, _GemsDefaultValue);
    Prefs::SetInt(Keys::FirstTimeUpdate, 1);
  }
}

void CurrencyManager::OnDestroy() {
  // A duplicate that removes itself must not clear the surviving instance.
  if (instance == this) instance = nullptr;
}

int CurrencyManager::GetCoins() const { return Prefs::GetInt(_coinsPref, _CoinDefaultValue); }
int CurrencyManager::GetGems() const { return Prefs::GetInt(_gemsPref, _GemsDefaultValue); }

void CurrencyManager::Raise(const std::string& key) {
  if (key == _coinsPref)
    coinsChangedEvent.Raise(key);
  else
    gemsChangedEvent.Raise(key);
}

void CurrencyManager::AddCurrency(const std::string& key, int value) {
  // A sum past the int range stays at the limit instead of wrapping to a negative balance.
  Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key, DefaultFor(key)), value));
  Raise(key);
}

bool CurrencyManager::SubtractCurrency(const std::string& key, int value) {
  const int balance = Prefs::GetInt(key, DefaultFor(key));
  const int after = SaturatingSub(balance, value);
  // Spending 50 from 30 gives -20 and is refused; spending exactly 30 leaves 0 and passes.
  if (after < 0) {
    Log::Info("'dont have enough coins");
    return false;
  }
  Prefs::SetInt(key, after);
  Raise(key);
  return true;
}

}  // namespace gs
