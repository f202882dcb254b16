#include "platform/ui/Button.h"
#include "progression/CurrencyUi.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;
}  // namespace

// The shop's frame with the balances; the power-up shop work fills in its tabs (boosters,
// abilities, exchange) and its own back operation.
void MenuPanels::BuildShopPanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "ShopPanel", "SHOP");
  b.menu->ShopPanel = panel;
  auto* balances = panel->AddComponent<CurrencyUi>();
  balances->_coinsText =
      ui::AddText(panel, "Coins", Place::TopRight({-80, -80}, {420, 80}), "0", 56, TextAnchor::MiddleRight, kGold);
  balances->_gemsText = ui::AddText(panel, "Crystals", Place::TopRight({-80, -160}, {420, 80}), "0", 56,
                                    TextAnchor::MiddleRight, Color::Hex(0x9BF6FF));
  ui::AddText(panel, "Soon", Place::Centre({0, 0}, {1400, 120}), "Boosters, ability charges and exchange", 56);
  AddBack(b, panel, "shop", [h = Handle<GameObject>(panel)] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    SetActive(h, false);
  });
}

}  // namespace gs
