/*
 * On each enable, shows or hides the drone and transformation buttons by what the current player
 * carries.
 */
#include "creature/AbilityButtonSet.h"

#include "creature/PlayerAbilities.h"
#include "core/PlayGates.h"

namespace gs {

void AbilityButtonSet::OnEnable() {
  PlayGates* gm = PlayGates::driver;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  PlayerAbilities* a = player ? player->GetComponent<PlayerAbilities>() : nullptr;
  // Without a driver, player or abilities component, both are switched off.
  SetActive(droneButton, a && a->_drone);
  SetActive(transformButton, a && a->_transformation);
}

}  // namespace gs
