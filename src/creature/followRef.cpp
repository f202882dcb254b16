/*
 * Copies the position of the current player's creature each frame and stays put while there is
 * none.
 */
#include "creature/followRef.h"

#include "core/PlayGates.h"

namespace gs {

void followRef::Update() {
  PlayGates* gm = PlayGates::driver;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (player) transform().SetPosition(player->transform().position());
}

}  // namespace gs
