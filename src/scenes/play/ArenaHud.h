#pragma once
#include "engine/object/GameObject.h"

namespace gs {

class Manager;

// The arena's screens for a landscape phone: the hint panel, the live top-scores board,
// the kill box, the rim arrows, the you-died and time-up boxes, the results screen with
// place, reward, new-best badge and ten result rows, and the rewards panel with the
// double-reward and menu buttons. Wires the manager's fields to what it builds.
class ArenaHud {
 public:
  static constexpr int kLiveRows = 5;
  static constexpr int kResultRows = 10;
  static constexpr int kArrows = 9;
  static GameObject* Build(Manager& m);
};

}  // namespace gs
