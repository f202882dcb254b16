/*
 * Adds ability state to the report from two sources: counters that event subscriptions keep up to
 * date, and values read from the live game objects when a report is written. The counters live in
 * one shared array that the subscriptions and the provider own together, so it outlasts the call
 * that sets them up.
 */
#include "shell/AbilityReport.h"

#include <array>
#include <memory>

#include "core/Keys.h"
#include "creature/AbilityButton.h"
#include "creature/DroneAbility.h"
#include "creature/FireBtn.h"
#include "creature/JumpBtn.h"
#include "creature/PlayerAbilities.h"
#include "creature/TransformAbility.h"
#include "engine/hub/Report.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "play/GameManager.h"
#include "progression/CurrencyManager.h"

namespace gs {

void AddAbilityReport() {
  // Starts of beam, rage, jump, drone, transformation since the report was set up.
  auto uses = std::make_shared<std::array<int, 5>>();
  // The order here fixes each counter's index and must match the u[0] to u[4] reads below. Two
  // jumps and one drone give {0, 0, 2, 1, 0}.
  Event<>* starts[] = {&FireBtn::DoFire, &AbilityButton::DoAbility, &JumpBtn::DoJump, &DroneAbility::DoDrone,
                       &TransformAbility::DoTransform};
  for (size_t i = 0; i < 5; ++i) starts[i]->Subscribe([uses, i] { ++(*uses)[i]; });
  Report::AddProvider([uses](nlohmann::json& j) {
    j["RageAbility"] = Prefs::GetInt(Keys::RageAbility);
    j["BeamAbility"] = Prefs::GetInt(Keys::BeamAbility);
    CurrencyManager* cm = CurrencyManager::instance;
    j["crystals"] = cm ? cm->GetGems() : 0;
    GameManager* gm = GameManager::Instance;
    // Outside play there may be no manager or player; each lookup then passes null on, and the
    // abilities report as not running.
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    auto* a = player ? player->GetComponent<PlayerAbilities>() : nullptr;
    auto* jump = gm && gm->JumpBtn ? gm->JumpBtn->GetComponent<JumpBtn>() : nullptr;
    const bool drone = a && a->_drone && a->_drone->activeSelf();
    const bool morph = a && a->_transformation && a->_transformation->activeSelf();
    j["abilitiesRunning"] = {{"beam", a && a->beamRunning()},
                             {"rage", a && a->rageRunning()},
                             {"jump", jump && jump->_firing},
                             {"drone", drone},
                             {"transform", morph}};
    const auto& u = *uses;
    j["abilityUses"] = {{"beam", u[0]}, {"rage", u[1]}, {"jump", u[2]}, {"drone", u[3]}, {"transform", u[4]}};
  });
}

}  // namespace gs
