#pragma once
#include <string>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// Shows the two balances and keeps them current through the currency store's events.
class CurrencyUi : public Component {
 public:
  Handle<Text> _coinsText;
  Handle<Text> _gemsText;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool updatedOnce() const { return _updatedOnce; }

 private:
  void UpdateCoinsUi(const std::string& _currencyName);
  void UpdateGemsUi(const std::string& _currencyName);
  bool Show(const Handle<Text>& text, const std::string& key);

  bool _updatedOnce = false;
  EventToken coins_, gems_;
};

}  // namespace gs
