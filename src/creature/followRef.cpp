/*
 * Copies the creature's position but not its rotation, and stays put while there is no current
 * creature.
 */
#include "creature/followRef.h"

#include "play/GameManager.h"

namespace gs {

void followRef::Update() {
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (player) transform().SetPosition(player->transform().position());
}

}  // namespace gs
