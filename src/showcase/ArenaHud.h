#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;
class enemy;
class RobotMovement;

// The combat demo's counters: targets still standing and the weapon in hand. Texts are
// rewritten only when a count changes.
class ArenaHud : public Component {
 public:
  Handle<Text> targetsText, weaponText;
  Handle<RobotMovement> robot;
  std::vector<Handle<enemy>> targets;

  void Update() override;
  int standing() const;

 private:
  int shownTargets_ = -1, shownWeapon_ = -1;
};

}  // namespace gs
