/*
 * Builds the ability part of the play screen: the cluster of round-edged action buttons, and the
 * shop where charges are bought and coins exchanged. Build creates the widgets hidden and stores
 * them in GameManager and GameUiManager, which are then able to show them and fill in their texts.
 * Button presses go back the other way, through callbacks that look up the current manager, or a
 * handle to a panel, at the moment of the press. ShowShopNotice can be called from elsewhere and
 * reuses one fading text that the shop builder leaves in a file-wide handle.
 */
#include "scenes/play/AbilityHud.h"

#include <functional>

#include "ads/RewardedAdManager.h"
#include "creature/AbilityButton.h"
#include "creature/AbilityButtonSet.h"
#include "creature/AbilityKeys.h"
#include "creature/DroneAbility.h"
#include "creature/FireBtn.h"
#include "creature/JumpBtn.h"
#include "creature/TransformAbility.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTween.h"
#include "play/HudScale.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "progression/CurrencyUi.h"
#include "scenes/CanvasFit.h"
#include "engine/ui/StringTable.h"
#include "scenes/play/PlayLayout.h"

namespace gs {

namespace {

using ui::Place;

const Color kCard = Color::Hex(0x14213D, 0.96f);
const Color kGood = Color::Hex(0x2A9D8F), kWarm = Color::Hex(0xB5541C), kHot = Color::Hex(0xE76F51);
const Color kBlue = Color::Hex(0x2F6FE0), kViolet = Color::Hex(0x9B5DE5), kTeal = Color::Hex(0x00B4D8);
const Color kGold = Color::Hex(0xFFD23F), kCrystal = Color::Hex(0x7DF9FF);

// Empty until BuildShop has run. It is a handle rather than a pointer because the text belongs to
// a canvas that can go away while this variable stays; readers must check get() for null.
Handle<Text> gShopNotice;

// Calls the shop operation on the current interface manager.
std::function<void()> Shop(void (GameUiManager::*op)()) {
  // The manager is looked up on each press, not captured, so the button follows whichever instance
  // is current and does nothing when there is none.
  return [op] {
    if (GameUiManager::Instance) (GameUiManager::Instance->*op)();
  };
}
// The argument is fixed when the button is built, so a price or coin amount that changes later
// does not reach existing buttons.
std::function<void()> Shop(void (GameUiManager::*op)(int), int arg) {
  return [op, arg] {
    if (GameUiManager::Instance) (GameUiManager::Instance->*op)(arg);
  };
}

// The count is null for a button built without charges, such as the jump, so check it before use.
struct BuiltButton {
  Button* button;
  Text* count;
};

// A round-cornered square button: its colour, a radial fill over it that drains while the
// ability runs, the label on top and, for the charged ones, the count in a badge.
template <class T>
BuiltButton AbilityBtn(GameObject* parent, const char* name, const Place& place, const char* label, Color c,
                       bool charged, GameUiManager& u) {
  // Dark when spent, the button's colour over the part of the cycle that is left.
  Button* b = ui::AddButton(parent, name, place, "", {}, Color{c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, 0.92f}, 36);
  // The type given as T must offer _fill, _Btn and Fire(), which are used further down.
  b->navigable = false;  // pressed by its own keys and pad button (AbilityKeys)
  GameObject* go = b->gameObject();
  Image* fill = ui::AddImage(go, "Fill", Place::Fill(8), nullptr, c);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  // The fill covers the button, so it must let pointer input through to the button below; the
  // badge does the same.
  fill->raycastTarget = false;
  // Under the charge badge, with an edge so it reads on the spent (dark) and the ready colour.
  Text* t = ui::AddText(go, "Caption", Place::Fill(6, 6, 6, charged ? 54 : 6),
                        StringTable::Get(std::string("ability.button.") + label), 34);
  t->bold = true;
  PlayLayout::Legible(t);
  Text* count = nullptr;
  if (charged) {
    // Starting 4 from the top and 50 tall, the badge ends at 54, which is the inset the caption
    // uses for charged buttons. Change both together.
    Image* badge = ui::AddPanel(go, "Badge", Place::TopRight({-4, -4}, {70, 50}), Color::Hex(0x0B132B, 0.92f));
    badge->raycastTarget = false;
    // The text here is a placeholder; the count is returned so that the interface manager can
    // write the real number.
    count = ui::AddText(badge->gameObject(), "Count", Place::Fill(), " + ", 34, TextAnchor::MiddleCenter, kGold);
    count->bold = true;
  }
  auto* cycle = go->AddComponent<T>();
  cycle->_fill = fill;
  cycle->_Btn = b;
  // The callback holds a handle, so a press after the ability component is gone does nothing
  // instead of using a dead pointer.
  b->onClick.Subscribe([h = Handle<T>(cycle)] {
    if (T* x = h.get()) x->Fire();
  });
  GameObject* glow = ui::AddNode(go, "Glow", Place::Fill());
  auto* tw = glow->AddComponent<UiTween>();
  tw->kind = UiTween::Kind::ScalePulse;
  // The pulse does not start when the button group is shown; it has to be started on purpose.
  tw->playOnEnable = false;
  tw->duration = 0.6f;
  // Entries follow the build order, which is beam, jump, rage, drone, transform. Reordering the
  // AbilityBtn calls changes what each index refers to.
  u.AbilitiBtnsGlow.push_back(glow);
  return {b, count};
}

// Returns the full-screen dimmer, not the card, so switching the result hides or shows the whole
// dialog. It starts hidden. Callers pass c_str() of a temporary string, so the title pointer is
// valid only during the call.
GameObject* Card(GameObject* parent, const char* name, Vector2 size, const char* title, Color titleColor) {
  GameObject* dim = ui::AddPanel(parent, name, Place::Fill(), Color::Hex(0x000000, 0.6f))->gameObject();
  GameObject* card = ui::AddPanel(dim, "Card", Place::Centre({}, size), kCard)->gameObject();
  Text* t = ui::AddText(card, "Title", Place::Top({0, -20}, {size.x - 40, 90}), title, 64, TextAnchor::MiddleCenter,
                        titleColor);
  t->bold = true;
  dim->SetActive(false);
  return dim;
}

// Relies on Card adding the card as the dimmer's first child; anything inserted before it there
// would be returned instead.
GameObject* CardOf(GameObject* dim) { return dim->transform().GetChild(0)->gameObject(); }

// Shows a message without blocking input to what lies under the image. The banners share one
// position, so two shown together would overlap.
GameObject* Banner(GameObject* parent, const char* name, const char* text, Color c) {
  Image* b = ui::AddPanel(parent, name, Place::Top({0, -170}, {900, 110}), Color::Hex(0x0B132B, 0.95f));
  b->raycastTarget = false;
  ui::AddText(b->gameObject(), "Text", Place::Fill(), text, 56, TextAnchor::MiddleCenter, c)->bold = true;
  b->gameObject()->SetActive(false);
  return b->gameObject();
}

// One ability's offer: what it is, buy a charge with crystals, or a free one for an ad
// (reward 0 is a rage charge, 1 a beam charge).
GameObject* OfferGroup(GameObject* card, const char* name, const char* what, int price, int reward, Color c) {
  // Both offers are built at the same place on the card and start hidden, so one should be shown
  // at a time.
  GameObject* g = ui::AddNode(card, name, Place::Centre({0, 40}, {1000, 300}));
  ui::AddText(g, "What", Place::Top({0, 0}, {1000, 80}), StringTable::Get(std::string("ability.offer.") + what), 52,
              TextAnchor::MiddleCenter, c)->bold = true;
  // The same price goes into the label and the callback, so what the player reads is what is
  // passed to the purchase.
  ui::AddButton(g, "Buy", Place::Centre({-250, -40}, {460, 140}),
                T("ability.one_charge_for", {std::to_string(price)}), Shop(&GameUiManager::BuyAbilityWithPrice, price),
                kGood, 40);
  // With no ad manager the press still gets an answer, through the notice text, rather than
  // seeming dead.
  ui::AddButton(g, "WatchAd", Place::Centre({250, -40}, {460, 140}), T("ability.free_charge_ad"), [reward] {
    if (RewardedAdManager::instance)
      RewardedAdManager::instance->ShowRewardedAd(reward);
    else
      AbilityHud::ShowShopNotice(StringTable::Get("roster.no_advertisement_now"));
  }, kViolet, 40);
  g->SetActive(false);
  return g;
}

void BuildButtons(GameObject* hud, GameManager& gm, GameUiManager& u) {
  // A quarter circle around the bottom-right corner: the beam, the most used, nearest the
  // thumb; the rest on an arc it reaches without moving the hand.
  // The group is the buttons' own bounds, so the HUD's layout checks see what they cover.
  GameObject* group = ui::AddNode(hud, "AbilityButtons", Place::BottomRight({-70, 64}, {560, 376}));
  // The offsets fill the group's 560 by 376 bounds exactly: the transform button reaches 420 + 140
  // = 560 to the left and the rage button 216 + 160 = 376 up. A button moved or enlarged beyond
  // that needs larger bounds.
  BuiltButton beam = AbilityBtn<FireBtn>(group, "Beam", Place::BottomRight({0, 0}, {200, 200}), "BEAM", kWarm, true, u);
  BuiltButton jump = AbilityBtn<JumpBtn>(group, "Jump", Place::BottomRight({-230, 0}, {160, 160}), "JUMP", kGood, false, u);
  BuiltButton rage = AbilityBtn<AbilityButton>(group, "Rage", Place::BottomRight({0, 216}, {160, 160}), "RAGE", kHot,
                                               true, u);
  BuiltButton drone = AbilityBtn<DroneAbility>(group, "Drone", Place::BottomRight({-205, 196}, {140, 140}), "DRONE",
                                               kTeal, true, u);
  BuiltButton transform = AbilityBtn<TransformAbility>(group, "Transform", Place::BottomRight({-420, 0}, {140, 140}),
                                                       "MORPH", kViolet, true, u);
  // Only three buttons are handed to GameManager; the drone and transform buttons go to the
  // AbilityButtonSet below.
  gm.BeamBtn = beam.button;
  gm.JumpBtn = jump.button;
  gm.RageBtn = rage.button;
  u.BeamLimitText = beam.count;
  u.RageLimitText = rage.count;
  // The drone and transform badges are registered as mirrors of the rage count, so they have no
  // count fields of their own here. The jump button has no badge and is left out.
  u.RageLimitMirrors = {drone.count, transform.count};
  auto* set = group->AddComponent<AbilityButtonSet>();
  // The whole objects are passed, not the Button components, so that hiding one takes its caption,
  // fill and badge with it.
  set->droneButton = drone.button->gameObject();
  set->transformButton = transform.button->gameObject();
  group->AddComponent<HudScale>()->avoid = {"MiniMap", "Joystick", "LookStick"};
  auto* keys = group->AddComponent<AbilityKeys>();
  // These buttons are excluded from menu navigation, so this table is what links them to keys and
  // pad buttons. A new ability button needs a row here as well.
  keys->bindings = {
      {beam.button, Action::Beam},   {rage.button, Action::Rage},           {jump.button, Action::Jump},
      {drone.button, Action::Drone}, {transform.button, Action::Transform},
  };
  // The group starts hidden and is reached through gm.AbilityButtons when play should show it.
  group->SetActive(false);
  gm.AbilityButtons = group;
}

// Builds each dialog on one canvas and stores it in the interface manager. The dialogs start
// hidden, so the order of building does not decide which one the player sees first.
void BuildShop(GameUiManager& u) {
  GameObject* shop = ui::CreateCanvas("Shop", 30);
  CanvasFit::Apply(shop);

  // The ability offer.
  GameObject* offer = Card(shop, "BuyAbilityPanel", {1200, 720}, T("ability.out_of_charges").c_str(), kGold);
  GameObject* card = CardOf(offer);
  // The fourth and fifth arguments are the price and the ad reward; the reward must agree with the
  // offer, 0 for rage and 1 for beam.
  u.RageAbilityButtons = OfferGroup(card, "RageAbilityButtons", "RAGE RUN", GameUiManager::kRagePrice, 0, kHot);
  u.BeamAbilityButtons = OfferGroup(card, "BeamAbilityButtons", "FIRE BEAM", GameUiManager::kBeamPrice, 1, kWarm);
  // The balance component is added before its texts exist, and they are linked as they are made.
  // Both show 0 until it updates them.
  auto* balance = card->AddComponent<CurrencyUi>();
  ui::AddText(card, "CrystalsLabel", Place::Bottom({-350, 190}, {260, 70}), T("ability.crystals"), 40, TextAnchor::MiddleRight);
  balance->_gemsText = ui::AddText(card, "Crystals", Place::Bottom({-120, 190}, {160, 70}), "0", 48,
                                   TextAnchor::MiddleLeft, kCrystal);
  ui::AddText(card, "CoinsLabel", Place::Bottom({140, 190}, {200, 70}), T("ability.coins"), 40, TextAnchor::MiddleRight);
  balance->_coinsText = ui::AddText(card, "Coins", Place::Bottom({330, 190}, {160, 70}), "0", 48,
                                    TextAnchor::MiddleLeft, kGold);
  ui::AddButton(card, "Exchange", Place::Bottom({-260, 40}, {460, 120}), T("ability.exchange_coins"),
                Shop(&GameUiManager::OpenExchangeShop), kBlue, 40);
  ui::AddButton(card, "Back", Place::Bottom({260, 40}, {460, 120}), T("ability.back_to_play"),
                Shop(&GameUiManager::WatchAdPanelBackButton), kHot, 40);
  u.BuyAbilityPanel = offer;

  // Confirmation of a purchase.
  GameObject* confirm = Card(shop, "ConformPurchase", {900, 460}, T("ability.buy_a_charge").c_str(), kGold);
  GameObject* cc = CardOf(confirm);
  // The word above the amount, so a long amount ("1500  CRYSTALS") never runs into it.
  ui::AddText(cc, "Spend", Place::Centre({0, 80}, {800, 70}), T("ability.spend"), 44);
  // Left empty because the amount depends on the offer chosen; it must be filled in before the
  // dialog is shown.
  u.CrystalsToSpendTxt = ui::AddText(cc, "Amount", Place::Centre({0, 10}, {800, 80}), "", 52,
                                     TextAnchor::MiddleCenter, kCrystal);
  ui::AddButton(cc, "Yes", Place::Bottom({-200, 50}, {340, 120}), T("ability.yes"), Shop(&GameUiManager::ConformAbilityPurchase),
                kGood);
  // The callback can outlive this function, so it captures a handle. No just hides this dialog and
  // leaves the offer behind it open, while Yes goes through the manager.
  Handle<GameObject> confirmH = confirm;
  ui::AddButton(cc, "No", Place::Bottom({200, 50}, {340, 120}), T("ability.no"), [confirmH] { SetActive(confirmH, false); }, kHot);
  u._conformPurchase2 = confirm;

  // Crystals short: to the exchange.
  GameObject* ask = Card(shop, "AskForExchange", {1000, 460}, T("ability.not_enough_crystals").c_str(), kHot);
  GameObject* ac = CardOf(ask);
  ui::AddText(ac, "Ask", Place::Centre({0, 40}, {900, 90}), T("ability.exchange_coins_for_crystals"), 48);
  Handle<GameObject> askH = ask;
  // The question is hidden first, so it does not stay up along with the exchange, and it closes
  // even when there is no manager.
  ui::AddButton(ac, "Exchange", Place::Bottom({-220, 50}, {400, 120}), T("ability.exchange"), [askH] {
    SetActive(askH, false);
    if (GameUiManager::Instance) GameUiManager::Instance->OpenExchangeShop();
  }, kBlue);
  ui::AddButton(ac, "Close", Place::Bottom({220, 50}, {400, 120}), T("ability.close"), [askH] { SetActive(askH, false); }, kHot);
  u._askForExchange = ask;

  // The exchange: coins for crystals at four rates.
  GameObject* exchange = Card(shop, "ExchangeShopPanel", {1100, 820}, T("ability.exchange").c_str(), kCrystal);
  GameObject* ec = CardOf(exchange);
  // Each pair is coins, then crystals. Only the coins are passed on when a row is chosen; the
  // crystals here are just the label, so they must match what ExchageCurrency gives for that
  // amount.
  const std::pair<int, int> rows[] = {{1000, 10}, {1875, 25}, {3750, 75}, {5000, 900}};
  // Rows are centred at 210, 75, -60 and -195. The step of 135 leaves a gap of 15 between rows 120
  // tall, and the last row ends 15 above the Close button, so a fifth row would need a taller
  // card.
  float y = 210;
  for (auto [coins, crystals] : rows) {
    GameObject* row = ui::AddPanel(ec, "Row", Place::Centre({0, y}, {960, 120}), Color::Hex(0x1F2E55))->gameObject();
    // Wrapping is off so that a longer translation stays on one line within the row.
    ui::AddText(row, "Coins", Place::Left({30, 0}, {260, 110}), T("ability.n_coins", {std::to_string(coins)}), 44,
                TextAnchor::MiddleLeft, kGold)->wrap = false;
    ui::AddText(row, "Arrow", Place::Centre({-110, 0}, {80, 110}), "->", 44);
    ui::AddText(row, "Crystals", Place::Centre({80, 0}, {300, 110}), T("ability.n_crystals", {std::to_string(crystals)}), 40,
                TextAnchor::MiddleLeft, kCrystal)->wrap = false;
    ui::AddButton(row, "Exchange", Place::Right({-15, 0}, {230, 100}), T("ability.get"),
                  Shop(&GameUiManager::ExchageCurrency, coins), kGood, 40);
    y -= 135;
  }
  ui::AddButton(ec, "Close", Place::Bottom({0, 30}, {400, 110}), T("ability.close"), Shop(&GameUiManager::CloseExchangeShop), kHot);
  u._exchangeShopPanel = exchange;

  GameObject* conform = Card(shop, "ConformExchange", {1000, 480}, T("ability.exchange2").c_str(), kCrystal);
  GameObject* xc = CardOf(conform);
  // Both amounts start empty, since they depend on the row picked, and are filled in through the
  // manager's fields.
  u.CoinsToExchangeTxt = ui::AddText(xc, "Coins", Place::Centre({-230, 40}, {380, 90}), "", 50,
                                     TextAnchor::MiddleCenter, kGold);
  ui::AddText(xc, "For", Place::Centre({0, 40}, {100, 90}), T("ability.for"), 44);
  u.CrystalsToGetTxt = ui::AddText(xc, "Crystals", Place::Centre({240, 40}, {400, 90}), "", 50,
                                   TextAnchor::MiddleCenter, kCrystal);
  ui::AddButton(xc, "Yes", Place::Bottom({-200, 50}, {340, 120}), T("ability.yes"), Shop(&GameUiManager::ConformCurrencyExchange),
                kGood);
  Handle<GameObject> conformH = conform;
  ui::AddButton(xc, "No", Place::Bottom({200, 50}, {340, 120}), T("ability.no"), [conformH] { SetActive(conformH, false); }, kHot);
  u._conformPanel = conform;

  u._notEnoughCoins = Banner(shop, "NotEnoughCoins", T("ability.not_enough_coins").c_str(), kHot);
  u._purchaseSuccess = Banner(shop, "PurchaseSuccess", T("ability.purchase_successful").c_str(), Color::Hex(0x80ED99));

  // Placed 300 from the top, below the banners, which end at 170 + 110 = 280, so a notice and a
  // banner can be read together.
  Text* notice = ui::AddText(shop, "ShopNotice", Place::Top({0, -300}, {1400, 80}), "", 48, TextAnchor::MiddleCenter,
                             Color::Hex(0xFFE66D));
  notice->raycastTarget = false;
  auto* fade = notice->gameObject()->AddComponent<UiTween>();
  fade->kind = UiTween::Kind::Fade;
  fade->fromAlpha = 1;
  fade->toAlpha = 0;
  fade->duration = 2.5f;
  // Hidden until the first notice, so the fade does not run on an empty text.
  notice->gameObject()->SetActive(false);
  gShopNotice = notice;
}

}  // namespace

// The message is logged even when no shop has been built, in which case nothing appears on screen.
void AbilityHud::ShowShopNotice(const std::string& text) {
  Log::Info(text);
  if (Text* t = gShopNotice.get()) {
    t->text = text;
    // The text is activated before the fade is restarted. Restarting matters when a second notice
    // arrives during the first: it begins again at full opacity instead of taking over a
    // half-faded text.
    t->gameObject()->SetActive(true);
    if (auto* tw = t->GetComponent<UiTween>()) tw->Restart();
  }
}

// Expects both managers to exist already, since they are passed by reference and receive the
// widgets.
void AbilityHud::Build(GameObject* hud, GameManager& gm, GameUiManager& u) {
  BuildButtons(hud, gm, u);
  BuildShop(u);
  // The shop's sounds, unless the scene already has them.
  const std::pair<Handle<AudioSource> GameManager::*, Sound> sounds[] = {{&GameManager::ButtonClick, Sound::Click},
                                                                        {&GameManager::BuyWarning, Sound::Warning},
                                                                        {&GameManager::NextPlayer, Sound::Chime},
                                                                        {&GameManager::PurchaseSuccess, Sound::Coin}};
  // Pairs each GameManager field with its default sound through a pointer to member, so one loop
  // serves them all and another sound needs just one more row.
  for (auto [field, sound] : sounds) {
    // A field that already holds a source is left alone, so the scene's own choice wins and a
    // repeated call adds no second source while the first still exists.
    if (gm.*field) continue;
    auto* source = gm.gameObject()->AddComponent<AudioSource>();
    source->clip = AudioLibrary::Get(sound);
    gm.*field = source;
  }
}

}  // namespace gs
