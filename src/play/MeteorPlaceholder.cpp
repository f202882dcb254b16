/*
 * Each enable waits out lifetime, then clears the falling flag before switching its own object
 * off.
 */
#include "play/MeteorPlaceholder.h"

#include "play/GameManager.h"

namespace gs {

void MeteorPlaceholder::OnEnable() { StartCoroutine(Fall()); }

Routine MeteorPlaceholder::Fall() {
  co_await WaitForSeconds(lifetime);
  if (GameManager::Instance) GameManager::Instance->IsMeteorFalling = false;
  gameObject()->SetActive(false);
}

}  // namespace gs
