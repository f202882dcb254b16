#include "progression/PowerupManager.h"

#include "platform/loop/Statics.h"

namespace gs {

PowerupManager* PowerupManager::Instance = nullptr;
bool PowerupManager::_dmgBoost = false;
bool PowerupManager::_speedBoost = false;

GS_RESET_STATICS(PowerupManager) {
  PowerupManager::Instance = nullptr;
  PowerupManager::_dmgBoost = false;
  PowerupManager::_speedBoost = false;
}

void PowerupManager::Awake() {
  // The newest instance wins.
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
}

void PowerupManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace gs
