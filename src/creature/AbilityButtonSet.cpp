/*
 * Looks up the current player's abilities afresh on each enable; with no manager, player or
 * abilities component, both buttons are switched off.
 */
#include "creature/AbilityButtonSet.h"

#include "creature/PlayerAbilities.h"
#include "play/GameManager.h"

namespace gs {

void AbilityButtonSet::OnEnable() {
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  PlayerAbilities* a = player ? player->GetComponent<PlayerAbilities>() : nullptr;
  SetActive(droneButton, a && a->_drone);
  SetActive(transformButton, a && a->_transformation);
}

}  // namespace gs
