#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;
class Image;
class Text;
struct Sprite;

// The menu's power-up shop: speed and damage bottles bought with coins and switched on for
// the next run, ability charges bought with crystals in packs, and coins exchanged for
// crystals. The boosts of the next run are static so the play scene reads them.
class PowerupManager : public Component {
 public:
  static PowerupManager* Instance;
  Handle<Text> _dmgBottlestext2, _speedBottlestext2;
  Handle<Text> _atomicBeamText, _rageAttackText;
  std::vector<Handle<GameObject>> _dmgHint, _speedHint;
  Handle<GameObject> _noDmgBoost, _noSpeedBoost;
  static bool _dmgBoost;
  static bool _speedBoost;
  Handle<Button> _useSpeedBtn, _useDmgBtn;
  Handle<Button> _buySpeedBtn, _buyDmgBtn;
  Handle<Button> _abilityShopBtn, _exchangeShopBtn, _boostersShopBtn;
  Handle<GameObject> _Hint;
  Handle<GameObject> _exchangeCoinsPanel, _boostersPanel, _buyAbilityPanel;
  Handle<GameObject> _ShopPanel;
  Handle<GameObject> _conformPanel;
  Handle<GameObject> _purchaseSuccessPanel;
  Handle<GameObject> _conformBottlePurchase;
  Handle<GameObject> _AbilityPurchaseConfrm;
  Handle<GameObject> _askForExchange;
  Handle<GameObject> _notEnoughCoins;
  Handle<GameObject> _RageYesBuy, _BeamYesBuy;
  Handle<Text> CoinsToExchangeTxt, CrystalsToGetTxt, AbilitiesToGetTxt, CrystalsToExchangeTxt;
  Handle<Image> _currentBuyAbility;
  std::shared_ptr<Sprite> RageIcon, BeamIcon;
  std::shared_ptr<Sprite> SelectedSprite, UnselectedSprite;
  // The not-enough notice's line: it names the currency that was short.
  Handle<Text> _notEnoughText;

  // Price tables: what each price pays (0 when the price is no row).
  static constexpr int kSpeedBottlePrice = 80, kDmgBottlePrice = 50;
  static int RageCharges(int crystals);
  static int BeamCharges(int crystals);
  static int ExchangeCrystals(int coins);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void BuyBottleWithPrice(int BottleAmount);
  void ConformBottlePurchase();
  void BuyRageAbilityWithPrice(int AbilityAmount);
  void ConformRageAbilityPurchase();
  void BuyBeamAbilityWithPrice(int AbilityAmount);
  void ConformBeamAbilityPurchase();
  void ExchageCurrency(int CoinsToExchange);
  void ConformCurrencyExchange();
  void ToggleDmgPowerUp();
  void ToggleSpeedPowerUp();
  void OpenExchangeCoinsPanel();
  void OpenAbilitiesPanel();
  void OpenBoostersPanel();
  void ShopBackBtn();
  void UpdateUI();

  // A switched-on boost holds its bottle until a run starts with it. The play scene calls
  // this when it applies the boosts; a bottle still held when the shop next starts (the
  // player quit before playing) is given back then.
  static void BoostsSpent();

 private:
  Routine CoinsWarning();
  Routine PurchaseSuccessfull();
  Routine NODMG();
  Routine NOSPEED();
  void NotEnough(bool crystals);  // the notice for the currency that is short
  void ShowTab(const Handle<Button>& tab, const Handle<GameObject>& page);
  void BuyAbilityWithPrice(int price, bool rage);
  void ConformAbilityPurchase(bool rage);
  void ToggleBoost(bool& boost, const std::string& bottlesKey, const std::string& heldKey, bool speed);
  void ReturnHeldBottles();

  int _currentExchangeable = 0;
  int _currentabilityAmount = 0;
  int _currentBottleAmount = 0;
  bool nodmgshowing = false;
  bool nospeedshowing = false;
};

}  // namespace gs
