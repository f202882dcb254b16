// The pickup routines of the creature controller: coins, the two boosters and the two
// ability charges that buildings drop.
#include <array>

#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "creature/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "core/PlayGates.h"
#include "core/PlayScreen.h"
#include "progression/CurrencyManager.h"
#include "progression/PowerupManager.h"

namespace gs {

namespace {

constexpr std::array<const char*, 5> kPickupTags = {"Coins", "SpeedBooster", "DamageBooster", "RageAbility",
                                                    "BeamAbility"};
std::array<int, kPickupTags.size()> collected{};

GS_RESET_STATICS(PlayerControllerPickups) { collected.fill(0); }

void PlayPowerUse() {
  if (PlayGates* gm = PlayGates::driver)
    if (AudioSource* a = gm->PowerUse.get()) a->Play();
}

Text* BoosterText() { return PlayScreen::screen ? PlayScreen::screen->PickedBoosterTxt.get() : nullptr; }
Text* AbilityText() { return PlayScreen::screen ? PlayScreen::screen->PickedAbilityTxt.get() : nullptr; }

// Hide, set and show again, so a line already up restarts its pop-in.
void ShowLine(Text* t, const std::string& text, const Color* color) {
  if (!t) return;
  t->gameObject()->SetActive(false);
  t->text = text;
  if (color) t->color = *color;
  t->gameObject()->SetActive(true);
}

void HideLine(Text* t) {
  if (t) t->gameObject()->SetActive(false);
}


// One more charge under `key`, written to disk at once: a charge is bought progress.
void AddCharge(const std::string& key) {
  Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key, 0), 1));
  Prefs::Save();
}

}  // namespace

int PlayerController::PickupsCollected(const std::string& tag) {
  for (size_t i = 0; i < kPickupTags.size(); ++i)
    if (tag == kPickupTags[i]) return collected[i];
  return 0;
}

bool PlayerController::CollectPickup(GameObject& pickup) {
  const std::string& tag = pickup.tag();
  size_t kind = kPickupTags.size();
  for (size_t i = 0; i < kPickupTags.size(); ++i)
    if (tag == kPickupTags[i]) kind = i;
  if (kind == kPickupTags.size()) return false;
  // Two of the creature's colliders may touch the same pickup in one physics step; the
  // first contact switches it off and is the only one that pays.
  if (!pickup.activeInHierarchy()) return true;
  pickup.SetActive(false);
  ++collected[kind];
  switch (kind) {
    case 0: StartCoroutine(CoinsPickCo()); break;
    case 1: StartCoroutine(speedBoostCo()); break;
    case 2: StartCoroutine(dmgBoostCo()); break;
    case 3: StartCoroutine(PickedRageCo()); break;
    default: StartCoroutine(PickedBeamCo()); break;
  }
  return true;
}

Routine PlayerController::CoinsPickCo() {
  Prefs::SetInt(Keys::CoinsFixed, SaturatingAdd(Prefs::GetInt(Keys::CoinsFixed, kCoinPickup), kCoinPickup));
  // The coin counter on screen shows this key's balance when the store keeps coins under it.
  if (CurrencyManager* cm = CurrencyManager::instance; cm && cm->_coinsPref == Keys::CoinsFixed)
    CurrencyManager::coinsChangedEvent.Raise(Keys::CoinsFixed);
  PlayPowerUse();
  const Color green{0, 1, 0, 1};
  ShowLine(BoosterText(), T("pickup.coins"), &green);
  co_await WaitForSeconds(3);
  HideLine(BoosterText());
}

Routine PlayerController::speedBoostCo() {
  if (!PowerupManager::_speedBoost) _xpAnimal->_speed += 2;
  PlayPowerUse();
  const Color magenta{1, 0, 1, 1};
  ShowLine(BoosterText(), T("pickup.speed_up"), &magenta);
  SetActive(SpeedBoostFx, true);
  co_await WaitForSeconds(1.5f);
  HideLine(BoosterText());
  co_await WaitForSeconds(3.5f);
  SetActive(SpeedBoostFx, false);
}

Routine PlayerController::dmgBoostCo() {
  if (!PowerupManager::_dmgBoost) _xpAnimal->_damage = SaturatingAdd(_xpAnimal->_damage, 2);
  PlayPowerUse();
  const Color cyan{0, 1, 1, 1};
  ShowLine(BoosterText(), T("pickup.power_up"), &cyan);
  SetActive(DmgBoostFx, true);
  co_await WaitForSeconds(1.5f);
  HideLine(BoosterText());
  co_await WaitForSeconds(3.5f);
  SetActive(DmgBoostFx, false);
}

Routine PlayerController::PickedRageCo() {
  PlayPowerUse();
  ShowLine(AbilityText(), T("pickup.rage"), nullptr);
  AddCharge(Keys::RageAbility);
  if (PlayScreen* ui = PlayScreen::screen) ui->UpdateRageLimittext();
  co_await WaitForSeconds(1.5f);
  HideLine(AbilityText());
}

Routine PlayerController::PickedBeamCo() {
  PlayPowerUse();
  ShowLine(AbilityText(), T("pickup.lazer"), nullptr);
  AddCharge(Keys::BeamAbility);
  if (PlayScreen* ui = PlayScreen::screen) ui->UpdateBeamLimittext();
  co_await WaitForSeconds(1.5f);
  HideLine(AbilityText());
}

}  // namespace gs
