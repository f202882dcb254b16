#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class RectTransform;
class Text;
class enemy;
class RobotMovement;

// The combat demo's counters: targets still standing and the weapon in hand (texts
// rewritten only when a count changes), and, while a gun is in hand, the crosshair on what
// the robot faces, where its shots land.
class ArenaHud : public Component {
 public:
  Handle<Text> targetsText, weaponText;
  Handle<RobotMovement> robot;
  std::vector<Handle<enemy>> targets;
  Handle<RectTransform> crosshair;
  uint32_t aimMask = 0xFFFFFFFFu;  // what the guns hit

  void Update() override;
  int standing() const;

 private:
  int shownTargets_ = -1, shownWeapon_ = -1;
};

}  // namespace gs
