/*
 * Creates the currency object and sets its coin key and starting amounts before handing the
 * component to the caller.
 */
#include "scenes/CurrencySetup.h"

#include "core/Keys.h"
#include "engine/object/GameObject.h"
#include "progression/CurrencyManager.h"

namespace gs {

CurrencyManager* AddCurrencyStore() {
  GameObject* currency = GameObject::Create("CurrencyManager");
  auto* cm = currency->AddComponent<CurrencyManager>();
  cm->_coinsPref = Keys::CoinsFixed;
  cm->SetDefaults(500, 50);
  return cm;
}

}  // namespace gs
