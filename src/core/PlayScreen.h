#pragma once
#include "engine/object/Handle.h"

namespace gs {

class Text;

// The play scene's screen layer as the other subsystems see it: the texts the creature's
// pickups write, the charge counters, the ability offer and the end-of-level multipliers.
// GameUiManager inherits it; `screen` is the live GameUiManager for code below play.
class PlayScreen {
 public:
  static PlayScreen* screen;

  Handle<Text> PickedBoosterTxt, PickedAbilityTxt;

  // Charge counters on the rage and beam buttons: the stored count, or " + " when none.
  virtual void UpdateRageLimittext() = 0;
  virtual void UpdateBeamLimittext() = 0;
  virtual void WatchVedioPanel(int num) = 0;
  virtual void Reward2x() = 0;
  virtual void Reward3x() = 0;

 protected:
  ~PlayScreen() = default;
};

}  // namespace gs
