/*
 * Builds the shop screen and connects it to a PowerupManager, which it adds to the menu's managers
 * object. Three tabs each open a page, and the pages sell bottles, ability charges and crystals. A
 * press passes its price or coin amount to the manager, and the confirm dialogs, built hidden,
 * call the manager again when the player agrees. Nearly everything that changes later is stored in
 * the manager's fields, so the order of building matters: sprites first, then tabs and pages, then
 * their contents and the dialogs.
 */
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/CurrencyUi.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "progression/PowerupManager.h"
#include "scenes/menu/MenuParts.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;

const Color kCrystal = Color::Hex(0x9BF6FF);

// Makes a click handler for a shop method together with its arguments, which are copied so they
// outlive the loop or function that made the button. The argument types are deduced from the
// method and from the values passed, and the two must agree exactly: an int price for a method
// taking int. With no manager the press does nothing.
template <typename... A>
std::function<void()> OnShop(void (PowerupManager::*op)(A...), A... args) {
  return [op, args...] {
    if (PowerupManager* p = PowerupManager::Instance) (p->*op)(args...);
  };
}

// A one-pixel picture: the shop's tab states and ability icons are flat colours.
std::shared_ptr<Sprite> Solid(const char* name, Color c) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->width = s->height = 1;
  // Turns a 0 to 1 channel into a byte, with the half added to round to the nearest: 0.5 gives
  // 127.5 + 0.5 = 128. A channel outside 0 to 1 would not fit the byte.
  auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
  s->rgba = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  return s;
}

// A dimming sheet over the whole shop with a card in the middle. The sheet is what is returned, so
// callers place their texts and buttons on it as siblings of the card, and hiding the sheet hides
// all of them. It starts hidden.
GameObject* Dialog(GameObject* shop, const char* name, Vector2 size) {
  GameObject* d = ui::AddPanel(shop, name, Place::Fill(), Color(0, 0, 0, 0.6f))->gameObject();
  ui::AddPanel(d, "Card", Place::Centre({0, 0}, size), Color::Hex(0x1D3557, 0.98f));
  d->SetActive(false);
  return d;
}

// "NO" closes the dialog; the back key does the same.
void AddNo(MenuBuild& b, GameObject* dialog, const std::string& layer, Vector2 at) {
  Button* no = ui::AddButton(
      dialog, "No", Place::Centre(at, {260, 110}), T("shop.no"),
      [h = Handle<GameObject>(dialog)] {
        // The sound needs the menu manager, but the dialog closes with or without it. The dialog
        // is captured as a handle, not a raw pointer.
        if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
        SetActive(h, false);
      },
      kGrey);
  b.backKey->layers.insert(b.backKey->layers.begin(), MenuBackKey::Layer{layer, dialog, no});
}

// A short message near the bottom of the shop, returned hidden. All notes share this one place, so
// they are meant to be shown one at a time.
GameObject* Note(GameObject* shop, const char* name, const std::string& line, Color c) {
  GameObject* n = ui::AddPanel(shop, name, Place::Centre({0, -380}, {900, 120}), c)->gameObject();
  ui::AddText(n, "Line", Place::Fill(10), line, 48);
  n->SetActive(false);
  return n;
}

// One bottle card: the count owned, buy, and the switch for the next run with its
// "on" marks and its no-bottle notice.
void BottleCard(GameObject* page, PowerupManager& p, bool speed, float x) {
  // The title is also the end of the string table key, as in "shop.title.SPEED BOTTLE", so
  // rewording it here breaks the lookup.
  const char* title = speed ? "SPEED BOTTLE" : "DAMAGE BOTTLE";
  const int price = speed ? PowerupManager::kSpeedBottlePrice : PowerupManager::kDmgBottlePrice;
  const Color tint = speed ? Color::Hex(0xC77DFF) : Color::Hex(0x4CC9F0);
  GameObject* card = ui::AddPanel(page, speed ? "SpeedCard" : "DamageCard", Place::Top({x, 0}, {760, 560}), kCard)
                         ->gameObject();
  ui::AddText(card, "Title", Place::Top({0, -20}, {700, 70}), T(std::string("shop.title.") + title), 52,
              TextAnchor::MiddleCenter, tint);
  ui::AddText(card, "Effect", Place::Top({0, -90}, {700, 50}),
              T(speed ? "shop.effect_faster" : "shop.effect_stronger"), 30);
  ui::AddImage(card, "Bottle", Place::Top({-200, -170}, {120, 160}), Sprite::Named("circle"), tint);
  ui::AddText(card, "OwnedLabel", Place::Top({60, -170}, {300, 50}), T("shop.owned"), 36, TextAnchor::MiddleLeft, kGold);
  // The "3" is only a placeholder; the manager is given this text below so it can write the real
  // count.
  Text* owned = ui::AddText(card, speed ? "SpeedBottles" : "DmgBottles", Place::Top({60, -230}, {300, 100}), "3", 88,
                            TextAnchor::MiddleLeft);
  // Both cards call the same method, and the price is all that the handler passes to tell it which
  // bottle was pressed.
  Button* buy = ui::AddButton(card, speed ? "BuySpeedBottle" : "BuyDmgBottle", Place::BottomLeft({30, 30}, {330, 130}),
                              T("shop.buy_price", {std::to_string(price)}), OnShop(&PowerupManager::BuyBottleWithPrice, price),
                              kWarm, 44);
  Button* use = ui::AddButton(card, speed ? "UseSpeedBottle" : "UseDmgBottle", Place::BottomRight({-30, 30}, {330, 130}),
                              T("shop.use"), OnShop(speed ? &PowerupManager::ToggleSpeedPowerUp : &PowerupManager::ToggleDmgPowerUp),
                              kGood, 48);
  // The "on" mark and the no-bottle notice share one strip, so only one should be visible at a
  // time. The strip runs from 340 to 400 below the card's top, and the buttons start right there:
  // 560 - 30 - 130 = 400.
  GameObject* on = ui::AddPanel(card, speed ? "SpeedOn" : "DamageOn", Place::Top({0, -340}, {700, 60}),
                                Color::Hex(0x2A9D8F, 0.9f))
                       ->gameObject();
  ui::AddText(on, "Line", Place::Fill(), T("shop.on_for_the_next_run"), 36);
  on->SetActive(false);
  GameObject* none = ui::AddPanel(card, speed ? "NoSpeedBottle" : "NoDamageBottle", Place::Top({0, -340}, {700, 60}),
                                  kHot)
                         ->gameObject();
  ui::AddText(none, "Line", Place::Fill(), T("shop.no_bottle_left_buy_one"), 36);
  none->SetActive(false);
  // The manager has a separate set of fields for each bottle. A part added to the card needs a
  // field on both sides, or one bottle will stop updating.
  if (speed) {
    p._speedBottlestext2 = owned;
    p._buySpeedBtn = buy;
    p._useSpeedBtn = use;
    p._speedHint = {on};
    p._noSpeedBoost = none;
  } else {
    p._dmgBottlestext2 = owned;
    p._buyDmgBtn = buy;
    p._useDmgBtn = use;
    p._dmgHint = {on};
    p._noDmgBoost = none;
  }
}

void BuildBoosters(GameObject* page, PowerupManager& p) {
  // The cards are 760 wide and centred at -400 and 400, so they reach to -20 and 20 and leave a
  // gap of 40.
  BottleCard(page, p, true, -400);
  BottleCard(page, p, false, 400);
  // One hint serves both bottles, which is why it belongs to the page and not to a card.
  GameObject* hint = ui::AddPanel(page, "BottleHint", Place::Bottom({0, 10}, {1200, 80}), Color::Hex(0xFFD23F, 0.95f))
                         ->gameObject();
  ui::AddText(hint, "Line", Place::Fill(), T("shop.press_use_to_take_a_bottle_into_your_nex"), 40,
              TextAnchor::MiddleCenter, Color::Hex(0x0B132B));
  hint->SetActive(false);
  p._Hint = hint;
}

// Builds one ability's row of four packs. The prices are taken as a reference to an array of
// exactly four, so a table of another length does not compile and the loop below can't run past
// its end. The rage flag picks the text field, the conversion and the buying method together.
void PackRow(GameObject* page, const char* name, const char* title, Color tint, float y, const int (&prices)[4],
             bool rage, PowerupManager& p) {
  GameObject* row = ui::AddPanel(page, name, Place::Top({0, y}, {1700, 250}), kCard)->gameObject();
  // Left of the packs: one line, smaller in a longer language.
  ui::AddText(row, "Title", Place::TopLeft({30, -20}, {420, 60}), T(std::string("shop.title.") + title), 44,
              TextAnchor::MiddleLeft, tint)
      ->wrap = false;
  // The count under this label starts as a placeholder and goes to the manager's rage or beam
  // text.
  ui::AddText(row, "OwnedLabel", Place::TopLeft({30, -100}, {200, 50}), T("shop.owned"), 34, TextAnchor::MiddleLeft, kGold);
  Text* owned = ui::AddText(row, rage ? "RageCharges" : "BeamCharges", Place::TopLeft({30, -150}, {300, 80}), "3", 72,
                            TextAnchor::MiddleLeft);
  (rage ? p._rageAttackText : p._atomicBeamText) = owned;
  for (int i = 0; i < 4; ++i) {
    const int price = prices[i];
    // The charges are worked out from the price by the manager's own function, so the label needs
    // no second table to be kept in step with the prices.
    const int charges = rage ? PowerupManager::RageCharges(price) : PowerupManager::BeamCharges(price);
    // Packs start at 460 to clear the title and count, and step by 310: 460, 770, 1080, 1390. The
    // last is 290 wide and ends at 1680, inside the row's 1700.
    Button* b = ui::AddButton(row, std::string(rage ? "RagePack" : "BeamPack") + std::to_string(i),
                              Place::Left({460 + 310 * static_cast<float>(i), -10}, {290, 180}), "",
                              rage ? OnShop(&PowerupManager::BuyRageAbilityWithPrice, price)
                                   : OnShop(&PowerupManager::BuyBeamAbilityWithPrice, price),
                              Color::Hex(0x33415C));
    ui::AddText(b->gameObject(), "Charges", Place::Top({0, -15}, {270, 70}), "+" + std::to_string(charges), 60,
                TextAnchor::MiddleCenter, tint);
    ui::AddText(b->gameObject(), "Price", Place::Bottom({0, 15}, {270, 60}), T("shop.n_crystals", {std::to_string(price)}), 32,
                TextAnchor::MiddleCenter, kCrystal);
  }
}

void BuildAbilities(GameObject* page, PowerupManager& p) {
  // Prices in crystals, as the pack labels show. They are passed on to the manager as they stand,
  // so a new price has to be one its charge functions can handle.
  static constexpr int kRage[4] = {150, 225, 300, 1500};
  static constexpr int kBeam[4] = {75, 115, 150, 1500};
  PackRow(page, "RagePacks", "RAGE CHARGES", Color::Hex(0xFF6B6B), 0, kRage, true, p);
  // Placed 280 lower than the first row, which is 250 tall, so 30 is left between them.
  PackRow(page, "BeamPacks", "FIRE-BEAM CHARGES", Color::Hex(0xFFB703), -280, kBeam, false, p);
}

void BuildExchange(GameObject* page) {
  // Coins to pay; the crystals shown for each come from the manager's conversion.
  static constexpr int kCoins[4] = {1000, 1875, 3750, 5000};
  for (int i = 0; i < 4; ++i) {
    const int coins = kCoins[i];
    // The four offers are centred at -630, -210, 210 and 630, evenly about the middle, with 40
    // between cards 380 wide. The object's name carries the amount, as in "Exchange1875", so it
    // changes along with the table.
    Button* b = ui::AddButton(page, "Exchange" + std::to_string(coins),
                              Place::Top({-630 + 420 * static_cast<float>(i), -40}, {380, 420}), "",
                              OnShop(&PowerupManager::ExchageCurrency, coins), kCard);
    ui::AddImage(b->gameObject(), "Gem", Place::Top({0, -40}, {120, 120}), Sprite::Named("circle"), kCrystal);
    ui::AddText(b->gameObject(), "Crystals", Place::Top({0, -170}, {360, 80}),
                std::to_string(PowerupManager::ExchangeCrystals(coins)), 72, TextAnchor::MiddleCenter, kCrystal);
    ui::AddText(b->gameObject(), "CrystalsLabel", Place::Top({0, -262}, {360, 50}), T("shop.crystals"), 34);
    ui::AddText(b->gameObject(), "Coins", Place::Bottom({0, 30}, {360, 60}), T("shop.n_coins", {std::to_string(coins)}), 40,
                TextAnchor::MiddleCenter, kGold);
  }
}

void BuildDialogs(MenuBuild& b, GameObject* shop, PowerupManager& p) {
  GameObject* bottle = Dialog(shop, "ConfirmBottle", {900, 420});
  ui::AddText(bottle, "Question", Place::Centre({0, 90}, {820, 90}), T("shop.buy_this_bottle"), 60);
  // The handler only calls the manager; unlike "No", it does not hide the dialog itself.
  ui::AddButton(bottle, "Yes", Place::Centre({-160, -90}, {260, 110}), T("shop.yes"),
                OnShop(&PowerupManager::ConformBottlePurchase), kGood);
  AddNo(b, bottle, "shopConfirm", {160, -90});
  p._conformBottlePurchase = bottle;

  GameObject* ability = Dialog(shop, "ConfirmAbility", {1000, 520});
  // RageIcon must already be made here, since it is the picture the dialog starts with. The
  // manager keeps the image so it can swap in the other ability's icon.
  p._currentBuyAbility = ui::AddImage(ability, "AbilityIcon", Place::Centre({-330, 60}, {160, 160}), p.RageIcon);
  // Left empty because the amounts depend on the pack pressed; the manager fills them in for each
  // offer.
  p.AbilitiesToGetTxt = ui::AddText(ability, "AbilitiesToGet", Place::Centre({90, 110}, {640, 80}), "", 60);
  p.CrystalsToExchangeTxt =
      ui::AddText(ability, "CrystalsToPay", Place::Centre({90, 20}, {640, 70}), "", 48, TextAnchor::MiddleCenter, kCrystal);
  // Rage and beam have their own confirm methods, so each gets its own button at the same spot.
  p._RageYesBuy = ui::AddButton(ability, "YesRage", Place::Centre({-160, -150}, {260, 110}), T("shop.buy"),
                                OnShop(&PowerupManager::ConformRageAbilityPurchase), kGood)
                      ->gameObject();
  p._BeamYesBuy = ui::AddButton(ability, "YesBeam", Place::Centre({-160, -150}, {260, 110}), T("shop.buy"),
                                OnShop(&PowerupManager::ConformBeamAbilityPurchase), kGood)
                      ->gameObject();
  // One of the two shows at a time, as the offer chooses.
  p._BeamYesBuy->SetActive(false);
  AddNo(b, ability, "shopConfirm", {160, -150});
  p._AbilityPurchaseConfrm = ability;

  GameObject* ask = Dialog(shop, "AskForExchange", {1000, 420});
  ui::AddText(ask, "Question", Place::Centre({0, 90}, {920, 90}), T("shop.not_enough_crystals_exchange_coins"), 50);
  ui::AddButton(ask, "GoExchange", Place::Centre({-160, -90}, {300, 110}), T("shop.exchange2"),
                [h = Handle<GameObject>(ask)] {
                  // The question closes before the exchange page opens, otherwise it would stay in
                  // front of that page.
                  SetActive(h, false);
                  if (PowerupManager* m = PowerupManager::Instance) m->OpenExchangeCoinsPanel();
                },
                kBlue, 44);
  // Set at 180, not 160, because the button beside it is 300 wide: its edge is at -10 and this
  // one's at 50, the same gap of 60 as in the other dialogs.
  AddNo(b, ask, "shopConfirm", {180, -90});
  p._askForExchange = ask;

  GameObject* exchange = Dialog(shop, "ConfirmExchange", {1000, 460});
  ui::AddText(exchange, "Question", Place::Centre({0, 150}, {900, 70}), T("shop.exchange"), 48);
  // Both amounts are empty until the manager writes the coins to pay and the crystals to get.
  p.CoinsToExchangeTxt =
      ui::AddText(exchange, "CoinsToPay", Place::Centre({0, 75}, {900, 70}), "", 56, TextAnchor::MiddleCenter, kGold);
  p.CrystalsToGetTxt =
      ui::AddText(exchange, "CrystalsToGet", Place::Centre({0, 0}, {900, 70}), "", 56, TextAnchor::MiddleCenter, kCrystal);
  ui::AddButton(exchange, "Yes", Place::Centre({-160, -130}, {260, 110}), T("shop.yes"),
                OnShop(&PowerupManager::ConformCurrencyExchange), kGood);
  AddNo(b, exchange, "shopConfirm", {160, -130});
  p._conformPanel = exchange;

  p._purchaseSuccessPanel = Note(shop, "PurchaseSuccess", T("ability.purchase_successful").c_str(), kGood);
  p._notEnoughCoins = Note(shop, "NotEnough", T("ability.not_enough_coins").c_str(), kHot);
  // The note has a single text, so the search finds its line. Keeping it lets the manager change
  // the words without building another note.
  p._notEnoughText = p._notEnoughCoins->GetComponentInChildren<Text>();
}

}  // namespace

// The power-up shop over the menu, laid out for a phone on its side: the balances, three
// tabs (boosters, abilities, exchange) and their pages, and the confirmations over them.
void MenuPanels::BuildShopPanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "ShopPanel", T("shop.shop"));
  b.menu->ShopPanel = panel;
  // On the menu's own object: it clears the boosts on the menu's first frame, shop open or not.
  auto* p = b.managers->AddComponent<PowerupManager>();
  p->_ShopPanel = panel;
  // The sprites have to exist before the tabs and dialogs are built, as both read them from the
  // manager.
  p->SelectedSprite = Solid("shop_tab_selected", Color::Hex(0x8C6D00));
  p->UnselectedSprite = Solid("shop_tab", kGrey);
  p->RageIcon = Solid("rage_icon", Color::Hex(0xFF6B6B));
  p->BeamIcon = Solid("beam_icon", Color::Hex(0xFFB703));

  auto* balances = panel->AddComponent<CurrencyUi>();
  balances->_coinsText =
      ui::AddText(panel, "Coins", Place::TopRight({-80, -60}, {420, 70}), "0", 52, TextAnchor::MiddleRight, kGold);
  balances->_gemsText =
      ui::AddText(panel, "Crystals", Place::TopRight({-80, -130}, {420, 70}), "0", 52, TextAnchor::MiddleRight, kCrystal);

  // Pointers to members let one loop build all the tabs: each row names the method that opens the
  // page and the two manager fields that will hold the button and the page.
  struct Tab {
    const char* name;
    const char* label;
    void (PowerupManager::*open)();
    Handle<Button> PowerupManager::*button;
    Handle<GameObject> PowerupManager::*page;
  };
  const Tab tabs[] = {
      {"BoostersTab", "BOOSTERS", &PowerupManager::OpenBoostersPanel, &PowerupManager::_boostersShopBtn,
       &PowerupManager::_boostersPanel},
      {"AbilitiesTab", "ABILITIES", &PowerupManager::OpenAbilitiesPanel, &PowerupManager::_abilityShopBtn,
       &PowerupManager::_buyAbilityPanel},
      {"ExchangeTab", "EXCHANGE", &PowerupManager::OpenExchangeCoinsPanel, &PowerupManager::_exchangeShopBtn,
       &PowerupManager::_exchangeCoinsPanel},
  };
  // Tabs are centred at -420, 0 and 420; at 400 wide they leave 20 between them.
  for (int i = 0; i < 3; ++i) {
    const Tab& t = tabs[i];
    Button* btn = ui::AddButton(panel, t.name, Place::Top({-420 + 420 * static_cast<float>(i), -220}, {400, 100}),
                                T(std::string("shop.tab.") + t.label), OnShop(t.open), Color::white(), 44);
    // The first tab starts with the selected picture, and its page is the only one active below;
    // the two conditions must change together.
    btn->GetComponent<Image>()->sprite = i == 0 ? p->SelectedSprite : p->UnselectedSprite;
    // Both tab pictures are dark: white words on either. The open tab cannot be pressed but
    // must not look faded: its picture says it is the one open.
    for (Text* label : btn->gameObject()->GetComponentsInChildren<Text>()) label->color = Color::white();
    btn->colors.disabled = Color::white();
    (p->*t.button) = btn;
    GameObject* page = ui::AddNode(panel, std::string(t.name) + "Page", Place::Fill(110, 40, 110, 340));
    page->SetActive(i == 0);
    (p->*t.page) = page;
  }
  // The pages are read back from the manager's fields, so these calls must come after the loop
  // that sets them. Each page has to match its tab's row in the table.
  BuildBoosters(p->_boostersPanel.get(), *p);
  BuildAbilities(p->_buyAbilityPanel.get(), *p);
  BuildExchange(p->_exchangeCoinsPanel.get());
  // Built after the pages so that the dialogs and notes are drawn over them.
  BuildDialogs(b, panel, *p);
  AddBack(b, panel, "shop", OnShop(&PowerupManager::ShopBackBtn));
}

}  // namespace gs
