#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/UnlockTerms.h"
#include "creature/StateBehavior.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class PlayerSelManager;
class Slider;
class Text;

// On a creature's display model on the selection stage: whenever the model is shown it
// tells the roster how this creature unlocks, fills the name and the four statistic bars,
// roars with a fire breath and starts a random idle. Its unlock terms are its UnlockTerms.
class PlayerStatus : public Component, public StateMessageReceiver, public UnlockTerms {
 public:
  Handle<Slider> WalkSpeedSlider, RunningSlider, JumpSlider, HealthSlider;
  float MaxWalkspeedSliderValue = 0, MaxRunningSliderValue = 0, MaxJumpSliderValue = 0, MaxHealthSliderValue = 0;
  std::string PlayerName;
  Handle<Text> PlayerNameTxt;
  Handle<gs::PlayerSelManager> PlayerSelManager;
  std::vector<Handle<GameObject>> FireBeam;
  float BeamActiveTime = 2.5f;
  float BeamDeactiveTime = 4;
  bool DoRoar = true;

  void OnEnable() override;
  void OnDisable() override;

  // The roar state's message (see the display animator): true while the model roars.
  void OnStateMessage(std::string_view message, bool value) override;
  bool roaring() const { return roaring_; }

  // The display animator's idle variants: "AnimNum" is drawn from 0 to kIdleCount - 1.
  static constexpr int kIdleCount = 7;

 private:
  Routine RoarCo();
  void SetFire(bool on);
  bool roaring_ = false;
};

}  // namespace gs
