#pragma once
#include <string>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"

namespace gs {

// The two balances, kept in the settings store and announced through static events. The
// first instance survives scene loads; a later one removes its own object.
class CurrencyManager : public Component {
 public:
  using OnCoinsChangeEvent = Event<std::string>;
  using OnGemsChangeEvent = Event<std::string>;

  static CurrencyManager* instance;
  static OnCoinsChangeEvent coinsChangedEvent;
  static OnGemsChangeEvent gemsChangedEvent;

  std::string _coinsPref = "Coins";
  std::string _gemsPref = "Crystals";

  void SetDefaults(int coins, int gems) {
    _CoinDefaultValue = coins;
    _GemsDefaultValue = gems;
  }

  void Awake() override;
  void OnDestroy() override;

  void AddCoins(int _coins) { AddCurrency(_coinsPref, _coins); }
  void AddGems(int _gems) { AddCurrency(_gemsPref, _gems); }
  // False (and nothing changes) when the balance would go below 0.
  bool SubtractCoins(int _coins) { return SubtractCurrency(_coinsPref, _coins); }
  bool SubtractGems(int _gems) { return SubtractCurrency(_gemsPref, _gems); }
  int GetCoins() const;
  int GetGems() const;

 private:
  int DefaultFor(const std::string& key) const { return key == _coinsPref ? _CoinDefaultValue : _GemsDefaultValue; }
  void Raise(const std::string& key);
  void AddCurrency(const std::string& _pref, int _value);
  bool SubtractCurrency(const std::string& _pref, int _value);

  int _CoinDefaultValue = 0;
  int _GemsDefaultValue = 0;
};

}  // namespace gs
