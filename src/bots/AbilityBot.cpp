/*
 * Plays the ability buttons for the autoplay bot, in one of two modes chosen each frame by whether
 * the offer panel is showing. While it is closed, Update looks for a button worth pressing every
 * decideInterval seconds; while it is open, ShopStep takes one action every shopStep seconds.
 * pendingPrice_ links the two: a press without a charge sets it, a finished purchase or giving up
 * clears it, and at zero ShopStep just backs out of the offer.
 */
#include "bots/AbilityBot.h"

#include "core/Keys.h"
#include "creature/AbilityKeys.h"
#include "creature/PlayerAbilities.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "progression/CurrencyManager.h"

namespace gs {

bool AbilityBot::enabled = true;

GS_RESET_STATICS(AbilityBot) { AbilityBot::enabled = true; }

namespace {
// Searches direct children only. The result is null when the group, the child or its Button is
// missing, which PressCharged takes as not pressable.
Button* ButtonOn(GameObject* group, const char* name) {
  if (!group) return nullptr;
  for (int i = 0; i < group->transform().childCount(); ++i) {
    GameObject* c = group->transform().GetChild(i)->gameObject();
    if (c->name() == name) return c->GetComponent<Button>();
  }
  return nullptr;
}
}  // namespace

// The amounts rise, so the first that passes is the smallest. The coins must be in hand and the
// gems after the exchange must reach the price: with 2000 coins only 1000 and 1875 can qualify.
int AbilityBot::CoinsToExchangeFor(int price) {
  CurrencyManager* cm = CurrencyManager::instance;
  if (!cm) return 0;
  for (int coins : {1000, 1875, 3750, 5000})
    if (cm->GetCoins() >= coins && cm->GetGems() + GameUiManager::CrystalsForCoins(coins) >= price) return coins;
  return 0;
}

// True means the button was pressed, not that an ability ran: without a charge the press leads to
// the offer instead.
bool AbilityBot::PressCharged(Button* b, const std::string& key, int price) {
  if (!b || !b->IsInteractable()) return false;
  if (Prefs::GetInt(key) <= 0) {
    CurrencyManager* cm = CurrencyManager::instance;
    // Tested before the press, so the offer is not opened for a price the bot cannot meet.
    if (!cm || (cm->GetGems() < price && CoinsToExchangeFor(price) == 0)) return false;
    pendingPrice_ = price;  // the press opens the offer, where the bot then buys
  }
  if (!AbilityKeys::Press(b)) return false;
  ++presses_;
  // Leaves an offer opened by this press on screen for a full shopStep before ShopStep first acts.
  nextShopStep_ = Time::time() + shopStep;
  return true;
}

// Keeps no step counter: each call looks again at which panels are open and acts on the first
// match, so the order of the tests decides when several are open at once.
void AbilityBot::ShopStep(GameUiManager& ui) {
  auto open = [](const Handle<GameObject>& h) { return h && h->activeSelf(); };
  if (pendingPrice_ <= 0) {
    ui.WatchAdPanelBackButton();
  } else if (open(ui._conformPanel)) {
    ui.ConformCurrencyExchange();
  } else if (open(ui._exchangeShopPanel)) {
    // Worked out afresh from the present balance rather than remembered from the press.
    if (const int coins = CoinsToExchangeFor(pendingPrice_))
      ui.ExchageCurrency(coins);
    else
      ui.CloseExchangeShop();
  } else if (open(ui._askForExchange)) {
    // Hidden whichever way the choice goes. Giving up also zeroes the price, so the next step
    // leaves the offer.
    SetActive(ui._askForExchange, false);
    if (CoinsToExchangeFor(pendingPrice_))
      ui.OpenExchangeShop();
    else
      pendingPrice_ = 0;
  } else if (open(ui._conformPurchase2)) {
    ui.ConformAbilityPurchase();
    // The purchase counts once the offer has closed; until then the price stays pending and later
    // steps carry on.
    if (!open(ui.BuyAbilityPanel)) {
      ++purchases_;
      pendingPrice_ = 0;
    }
  } else {
    ui.BuyAbilityWithPrice(pendingPrice_);
  }
}

void AbilityBot::Update() {
  if (!AutoplayBot::enabled || !enabled) return;
  GameManager* gm = GameManager::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  if (!gm || !ui) return;
  GameObject* offer = ui->BuyAbilityPanel.get();
  // An open offer takes the whole frame, so no ability is chosen behind it.
  if (offer && offer->activeSelf()) {
    if (Time::time() >= nextShopStep_) {
      ShopStep(*ui);
      nextShopStep_ = Time::time() + shopStep;
    }
    return;
  }
  const float now = Time::time();
  if (now < nextDecision_ || !gm->GameStart || gm->isPlayCutScene) return;
  // Moved on before the checks below, so a failed check waits a full interval instead of repeating
  // every frame.
  nextDecision_ = now + decideInterval;
  GameObject* player = gm->CurrentPlayer.get();
  GameObject* buttons = gm->AbilityButtons.get();
  if (!player || !buttons || !buttons->activeInHierarchy()) return;
  auto* abilities = player->GetComponent<PlayerAbilities>();
  if (!abilities || abilities->beamRunning() || abilities->rageRunning()) return;

  // The drone and the transformation go whenever they can.
  if (PressCharged(ButtonOn(buttons, "Drone"), Keys::RageAbility, GameUiManager::kRagePrice)) return;
  // Drone, transformation and rage run all look at the same RageAbility count, so the order of
  // these calls settles which gets a charge first.
  if (PressCharged(ButtonOn(buttons, "Transform"), Keys::RageAbility, GameUiManager::kRagePrice)) return;

  auto* bot = GetComponent<AutoplayBot>();
  GameObject* target = bot ? bot->target() : nullptr;
  if (!target) return;
  Vector3 to = target->transform().position() - player->transform().position();
  to.y = 0;
  const float d = to.magnitude();
  // The cosine of the angle to the target: 0.8 is about 37 degrees and 0.9 about 26. Almost on top
  // of the target there is no usable direction, and 0 rules out both beam and jump.
  const float facing = d > 0.01f ? Vector3::Dot(to / d, player->transform().forward()) : 0.0f;
  if (facing > 0.8f && d < beamReach && PressCharged(gm->BeamBtn.get(), Keys::BeamAbility, GameUiManager::kBeamPrice))
    return;
  if (d > rageDistance && PressCharged(gm->RageBtn.get(), Keys::RageAbility, GameUiManager::kRagePrice)) return;
  // A jump lands well ahead: only toward a far target, so it does not land on its prey.
  if (now >= nextJump_ && facing > 0.9f && d > jumpDistance && AbilityKeys::Press(gm->JumpBtn.get())) {
    ++presses_;
    nextJump_ = now + jumpInterval;
  }
}

}  // namespace gs
