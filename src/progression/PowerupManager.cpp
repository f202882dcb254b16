/*
 * Runs the purchases of the power-up shop and keeps track of the boosts chosen for the next run. A
 * purchase takes two steps: a price button stores its amount and opens a confirmation, then the
 * confirm call looks that amount up again, checks the balance and pays out once the currency was
 * taken. Coins and crystals are held by CurrencyManager, while bottles and ability charges are
 * saved values that UpdateUI reads back to the screen. Switching a boost on moves a bottle from
 * the stock to a held marker; switching it off or the next Start returns the bottle, and
 * BoostsSpent clears the marker once a run has taken it.
 */
#include "progression/PowerupManager.h"

#include <utility>

#include "progression/RewardAdPanels.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuManager.h"

namespace gs {

PowerupManager* PowerupManager::Instance = nullptr;
bool PowerupManager::_dmgBoost = false;
bool PowerupManager::_speedBoost = false;

GS_RESET_STATICS(PowerupManager) {
  PowerupManager::Instance = nullptr;
  PowerupManager::_dmgBoost = false;
  PowerupManager::_speedBoost = false;
}

namespace {

struct Row {
  int price, gives;
};
// Rage and beam packs are both paid in crystals but at different rates: 150 buys 5 rage charges or
// 20 beam charges, so a price means nothing without its kind. kExchange goes from coins to
// crystals.
constexpr Row kRage[] = {{150, 5}, {225, 10}, {300, 20}, {1500, 40}};
constexpr Row kBeam[] = {{75, 5}, {115, 10}, {150, 20}, {1500, 40}};
constexpr Row kExchange[] = {{1000, 10}, {1875, 25}, {3750, 75}, {5000, 900}};

// A price must match a row exactly; nothing is rounded to the nearest pack. RageCharges(225) gives
// 10 and RageCharges(200) gives 0, which the confirm methods take as no sale. Prices are unique
// within each table, so the first match is the only one.
template <size_t N>
int Lookup(const Row (&rows)[N], int price) {
  for (const Row& r : rows)
    if (r.price == price) return r.gives;
  return 0;
}

MenuManager* Menu() { return MenuManager::Instance; }
void SetText(const Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
void SetUsable(const Handle<Button>& h, bool on) {
  if (Button* b = h.get()) b->interactable = on;
}
// The picture is the Image on the same object as the button; without one nothing changes.
void SetPicture(const Handle<Button>& h, const std::shared_ptr<Sprite>& s) {
  if (Button* b = h.get())
    if (auto* img = b->GetComponent<Image>()) img->sprite = s;
}
// Without a currency manager the balance reads 0. The confirm methods rely on this: the prices
// that reach their balance test are above 0, so the test fails before the null instance is
// followed.
int Coins() { return CurrencyManager::instance ? CurrencyManager::instance->GetCoins() : 0; }
int Gems() { return CurrencyManager::instance ? CurrencyManager::instance->GetGems() : 0; }

}  // namespace

int PowerupManager::RageCharges(int crystals) { return Lookup(kRage, crystals); }
int PowerupManager::BeamCharges(int crystals) { return Lookup(kBeam, crystals); }
int PowerupManager::ExchangeCrystals(int coins) { return Lookup(kExchange, coins); }

void PowerupManager::Awake() {
  // The newest instance wins.
  if (Instance && Instance != this) Destroy(Instance);
  Instance = this;
  // Free coins from an advertisement refresh the shop.
  RewardAdPanels::PowerupUpdateUI = [] {
    // Looked up when called instead of captured, so the callback follows whichever shop is
    // current.
    if (Instance) Instance->UpdateUI();
  };
}

void PowerupManager::OnDestroy() {
  // A shop that was replaced must leave the pointer and the callback alone, since by then they
  // belong to its successor.
  if (Instance != this) return;
  Instance = nullptr;
  RewardAdPanels::PowerupUpdateUI = nullptr;
}

void PowerupManager::Start() {
  // The open tab is the one whose button cannot be pressed, so this marks boosters as open, as
  // ShowTab does for a tab the player picks.
  SetUsable(_boostersShopBtn, false);
  SetPicture(_boostersShopBtn, SelectedSprite);
  SetPicture(_exchangeShopBtn, UnselectedSprite);
  SetPicture(_abilityShopBtn, UnselectedSprite);
  // Comes before UpdateUI so that the texts count the returned bottles. The flags are cleared
  // along with it, or a boost would stay on with no bottle held for it.
  ReturnHeldBottles();
  _dmgBoost = _speedBoost = false;
  // Done once, as FirstTimeCheck is set at the end: both abilities are written as 3 charges,
  // whatever was stored before.
  if (Prefs::GetInt(Keys::FirstTimeCheck) == 0) {
    if (Prefs::GetInt(Keys::Hint, 0) <= 0) SetActive(_Hint, true);
    Prefs::SetInt(Keys::BeamAbility, 3);
    Prefs::SetInt(Keys::RageAbility, 3);
    Prefs::SetInt(Keys::FirstTimeCheck, 1);
    Prefs::Save();
  }
  UpdateUI();
}

void PowerupManager::ReturnHeldBottles() {
  // A boost switched on in a menu that was left without playing: the run never took the
  // bottle, so it comes back rather than being lost with the flag.
  const std::pair<const std::string*, const std::string*> held[] = {{&Keys::SpeedBottles, &Keys::SpeedBottleHeld},
                                                                    {&Keys::DmgBottles, &Keys::DmgBottleHeld}};
  bool changed = false;
  for (const auto& [bottles, marker] : held) {
    if (Prefs::GetInt(*marker) <= 0) continue;
    // ToggleBoost holds one bottle per boost, so one is added per marker. A stock of 4 stands at 3
    // with its marker at 1 while the boost is on, and goes back to 4 and 0 here. Clearing the
    // marker keeps the next Start from adding the bottle again.
    Prefs::SetInt(*bottles, SaturatingAdd(Prefs::GetInt(*bottles, Keys::BottlesDefault), 1));
    Prefs::SetInt(*marker, 0);
    changed = true;
  }
  if (changed) Prefs::Save();
}

// The bottle left the stock when the boost was switched on, so a run that uses it just drops the
// marker. Without this the next Start would hand back a bottle that was already used. The boost
// flags themselves are not touched.
void PowerupManager::BoostsSpent() {
  bool changed = false;
  for (const std::string* held : {&Keys::SpeedBottleHeld, &Keys::DmgBottleHeld})
    if (Prefs::GetInt(*held) > 0) {
      Prefs::SetInt(*held, 0);
      changed = true;
    }
  if (changed) Prefs::Save();
}

// Reads everything from the saved values and the boost flags, so it can follow any change. The
// defaults for a missing key must stay the same as those the purchases add to, or the screen and
// the stock would disagree.
void PowerupManager::UpdateUI() {
  SetText(_atomicBeamText, std::to_string(Prefs::GetInt(Keys::BeamAbility, Keys::AbilityShopDefault)));
  SetText(_rageAttackText, std::to_string(Prefs::GetInt(Keys::RageAbility, Keys::AbilityShopDefault)));
  const int speed = Prefs::GetInt(Keys::SpeedBottles, Keys::BottlesDefault);
  const int dmg = Prefs::GetInt(Keys::DmgBottles, Keys::BottlesDefault);
  SetUsable(_useSpeedBtn, speed > 0);
  SetUsable(_useDmgBtn, dmg > 0);
  SetText(_dmgBottlestext2, std::to_string(dmg));
  SetText(_speedBottlestext2, std::to_string(speed));
  for (auto& h : _dmgHint) SetActive(h, _dmgBoost);
  for (auto& h : _speedHint) SetActive(h, _speedBoost);
}

// --- bottles -------------------------------------------------------------------------------

void PowerupManager::BuyBottleWithPrice(int p) {
  // Stored because ConformBottlePurchase takes no argument and reads the price from here.
  _currentBottleAmount = p;
  if (Coins() < p) {
    NotEnough(false);
    return;
  }
  if (Menu()) Menu()->PanelOpenSound();
  SetActive(_conformBottlePurchase, true);
}

void PowerupManager::ConformBottlePurchase() {
  const int p = _currentBottleAmount;
  // The price stands for the article: 80 is a speed bottle and 50 a damage bottle. The two
  // constants must therefore differ from each other and match the amounts passed to
  // BuyBottleWithPrice.
  const std::string* key = p == kSpeedBottlePrice ? &Keys::SpeedBottles : p == kDmgBottlePrice ? &Keys::DmgBottles
                                                                                               : nullptr;
  SetActive(_conformBottlePurchase, false);
  // The bottle is given only once its price was taken.
  if (key && !AddFits(Prefs::GetInt(*key, Keys::BottlesDefault), 1)) {
    Log::Info("ConformBottlePurchase: " + *key + " is at its limit; nothing bought");
    return;
  }
  // Checked again because the balance may have changed since the panel opened. The tests run left
  // to right, so coins are taken only for a known article, and a refusal by SubtractCoins leaves
  // the stock as it was.
  if (key && Coins() >= p && CurrencyManager::instance->SubtractCoins(p)) {
    Prefs::SetInt(*key, SaturatingAdd(Prefs::GetInt(*key, Keys::BottlesDefault), 1));
    Prefs::Save();
    UpdateUI();
    StartCoroutine(PurchaseSuccessfull());
  } else {
    NotEnough(false);
  }
}

// Moves one bottle between stock and marker and flips the flag with it: from 3 bottles, on gives 2
// with the marker at 1, off gives 3 with the marker at 0. The boost parameter refers to the static
// itself, and speed only picks the notice for an empty stock.
void PowerupManager::ToggleBoost(bool& boost, const std::string& bottlesKey, const std::string& heldKey, bool speed) {
  if (Menu()) Menu()->PowerUSeSound();
  // Pressing either boost counts as having understood the hint, even when no bottle is left.
  Prefs::SetInt(Keys::Hint, 1);
  Prefs::Save();
  SetActive(_Hint, false);
  const int b = Prefs::GetInt(bottlesKey, Keys::BottlesDefault);
  if (boost) {
    // The bottle comes back.
    boost = false;
    Prefs::SetInt(bottlesKey, SaturatingAdd(b, 1));
    Prefs::SetInt(heldKey, 0);
  } else if (b <= 0) {
    StartCoroutine(speed ? NOSPEED() : NODMG());
  } else {
    boost = true;
    Prefs::SetInt(bottlesKey, b - 1);
    Prefs::SetInt(heldKey, 1);
  }
  // Stock and marker go out in the same save, so a menu closed after this still knows about the
  // held bottle.
  Prefs::Save();
  UpdateUI();
}

void PowerupManager::ToggleSpeedPowerUp() { ToggleBoost(_speedBoost, Keys::SpeedBottles, Keys::SpeedBottleHeld, true); }
void PowerupManager::ToggleDmgPowerUp() { ToggleBoost(_dmgBoost, Keys::DmgBottles, Keys::DmgBottleHeld, false); }

// --- ability packs -------------------------------------------------------------------------

void PowerupManager::BuyAbilityWithPrice(int p, bool rage) {
  if (Menu()) Menu()->PanelOpenSound();
  _currentabilityAmount = p;
  SetText(CrystalsToExchangeTxt, T("shop.n_crystals", {std::to_string(p)}));
  const int charges = rage ? RageCharges(p) : BeamCharges(p);
  if (charges > 0) SetText(AbilitiesToGetTxt, std::to_string(charges) + " ABILITIES");
  // Too few crystals leads to the offer to exchange coins, and the confirmation is not opened.
  if (Gems() < p) {
    SetActive(_askForExchange, true);
    return;
  }
  if (Image* img = _currentBuyAbility.get()) img->sprite = rage ? RageIcon : BeamIcon;
  SetActive(_AbilityPurchaseConfrm, true);
  // One yes button is shown, and it carries the kind of pack: _currentabilityAmount holds the
  // price alone, so confirming a 150 rage pack through the beam button would give 20 charges
  // instead of 5.
  SetActive(_RageYesBuy, rage);
  SetActive(_BeamYesBuy, !rage);
}

void PowerupManager::ConformAbilityPurchase(bool rage) {
  const int p = _currentabilityAmount;
  const int charges = rage ? RageCharges(p) : BeamCharges(p);
  const std::string& key = rage ? Keys::RageAbility : Keys::BeamAbility;
  if (charges > 0 && !AddFits(Prefs::GetInt(key, Keys::AbilityShopDefault), charges)) {
    // Crystals for charges that could not be kept would be lost: nothing is sold.
    Log::Info("ConformAbilityPurchase: " + key + " cannot take " + std::to_string(charges) + " more; nothing bought");
    SetActive(_AbilityPurchaseConfrm, false);
    return;
  }
  // The balance test and the payment both hang on charges being above 0, so a price in no row
  // costs nothing. A 225 rage pack bought with 5 charges in stock takes 225 crystals and leaves 15
  // charges.
  const bool paid = charges > 0 && Gems() >= p && CurrencyManager::instance->SubtractGems(p);
  if (paid) {
    Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key, Keys::AbilityShopDefault), charges));
    Prefs::Save();
  }
  UpdateUI();
  SetActive(_AbilityPurchaseConfrm, false);
  if (paid) StartCoroutine(PurchaseSuccessfull());
  else NotEnough(true);
}

void PowerupManager::BuyRageAbilityWithPrice(int p) { BuyAbilityWithPrice(p, true); }
void PowerupManager::BuyBeamAbilityWithPrice(int p) { BuyAbilityWithPrice(p, false); }
void PowerupManager::ConformRageAbilityPurchase() { ConformAbilityPurchase(true); }
void PowerupManager::ConformBeamAbilityPurchase() { ConformAbilityPurchase(false); }

// --- exchange ------------------------------------------------------------------------------

void PowerupManager::ExchageCurrency(int c) {
  if (Menu()) Menu()->ButtonClickSound();
  // Remembered for ConformCurrencyExchange, which looks the crystals up anew instead of reading
  // them from the panel's text.
  _currentExchangeable = c;
  SetText(CoinsToExchangeTxt, T("shop.n_coins", {std::to_string(c)}));
  if (const int crystals = ExchangeCrystals(c); crystals > 0)
    SetText(CrystalsToGetTxt, T("shop.n_crystals", {std::to_string(crystals)}));
  if (Coins() < c) NotEnough(false);
  else SetActive(_conformPanel, true);
}

void PowerupManager::ConformCurrencyExchange() {
  if (Menu()) Menu()->ButtonClickSound();
  const int c = _currentExchangeable, crystals = ExchangeCrystals(c);
  // The coins go first and the crystals follow only if they were taken: 1875 coins become 25
  // crystals.
  if (crystals > 0 && Coins() >= c && CurrencyManager::instance->SubtractCoins(c)) {
    CurrencyManager::instance->AddGems(crystals);
    UpdateUI();
    // PurchaseSuccessfull closes _conformPanel itself; the other branch has to do it separately.
    StartCoroutine(PurchaseSuccessfull());
  } else {
    SetActive(_conformPanel, false);
    NotEnough(false);
  }
}

// --- tabs ----------------------------------------------------------------------------------

void PowerupManager::ShowTab(const Handle<Button>& tab, const Handle<GameObject>& page) {
  if (Menu()) Menu()->PanelOpenSound();
  // Tabs and pages are matched by the object their handles point to, so the same pass marks the
  // chosen one and resets the other two.
  for (const Handle<Button>* b : {&_boostersShopBtn, &_abilityShopBtn, &_exchangeShopBtn}) {
    const bool mine = b->get() == tab.get();
    SetPicture(*b, mine ? SelectedSprite : UnselectedSprite);
    SetUsable(*b, !mine);
  }
  for (const Handle<GameObject>* g : {&_boostersPanel, &_buyAbilityPanel, &_exchangeCoinsPanel})
    SetActive(*g, g->get() == page.get());
}

void PowerupManager::OpenExchangeCoinsPanel() { ShowTab(_exchangeShopBtn, _exchangeCoinsPanel); }
void PowerupManager::OpenBoostersPanel() { ShowTab(_boostersShopBtn, _boostersPanel); }
void PowerupManager::OpenAbilitiesPanel() {
  ShowTab(_abilityShopBtn, _buyAbilityPanel);
  UpdateUI();
}

// Returns to the boosters page before hiding the shop, so that the next opening starts there.
void PowerupManager::ShopBackBtn() {
  if (Menu()) Menu()->ButtonClickSound();
  SetUsable(_boostersShopBtn, false);
  SetUsable(_abilityShopBtn, true);
  SetUsable(_exchangeShopBtn, true);
  SetActive(_boostersPanel, true);
  SetActive(_buyAbilityPanel, false);
  SetActive(_exchangeCoinsPanel, false);
  SetActive(_ShopPanel, false);
}

// --- notices -------------------------------------------------------------------------------

void PowerupManager::NotEnough(bool crystals) {
  // One notice panel serves both currencies, so its line is written before the routine shows it.
  SetText(_notEnoughText, T(crystals ? "ability.not_enough_crystals" : "ability.not_enough_coins"));
  StartCoroutine(CoinsWarning());
}

Routine PowerupManager::CoinsWarning() {
  if (Menu()) Menu()->BuyWarningSound();
  SetActive(_notEnoughCoins, true);
  co_await WaitForSeconds(3);
  SetActive(_notEnoughCoins, false);
}

// Shared by the bottle, ability and exchange purchases. The first two close their own confirmation
// before coming here; the exchange relies on this routine to close _conformPanel.
Routine PowerupManager::PurchaseSuccessfull() {
  if (Menu()) Menu()->PurchaseSuccesSound();
  SetActive(_conformPanel, false);
  SetActive(_purchaseSuccessPanel, true);
  co_await WaitForSeconds(2);
  SetActive(_purchaseSuccessPanel, false);
}

// The flag brackets the notice: set as it appears, cleared once the 1.5 seconds are over. NOSPEED
// does the same for the speed bottle.
Routine PowerupManager::NODMG() {
  nodmgshowing = true;
  SetActive(_noDmgBoost, true);
  co_await WaitForSeconds(1.5f);
  SetActive(_noDmgBoost, false);
  nodmgshowing = false;
}

Routine PowerupManager::NOSPEED() {
  nospeedshowing = true;
  SetActive(_noSpeedBoost, true);
  co_await WaitForSeconds(1.5f);
  SetActive(_noSpeedBoost, false);
  nospeedshowing = false;
}

}  // namespace gs
