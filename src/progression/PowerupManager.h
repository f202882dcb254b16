#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// The power-up shop. The boosts of the next run are static so the play scene reads them.
class PowerupManager : public Component {
 public:
  static PowerupManager* Instance;
  static bool _dmgBoost;
  static bool _speedBoost;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace gs
