/*
 * Places the aim point after the frame's updates, and leaves it where it was while the creature is
 * missing or inactive.
 */
#include "opponents/AimPoint.h"

#include "play/GameManager.h"

namespace gs {

void AimPoint::LateUpdate() {
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (!player || !player->activeInHierarchy()) return;
  transform().SetPosition(player->transform().position() + Vector3{0, height, 0});
}

}  // namespace gs
