/*
 * After the frame's regular updates, follows the current player at `height` above its origin,
 * holding still without an active player.
 */
#include "opponents/AimPoint.h"

#include "core/PlayGates.h"

namespace gs {

void AimPoint::LateUpdate() {
  PlayGates* gm = PlayGates::driver;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (!player || !player->activeInHierarchy()) return;
  transform().SetPosition(player->transform().position() + Vector3{0, height, 0});
}

}  // namespace gs
