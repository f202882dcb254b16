#pragma once
#include "core/PlayClock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// The play scene's countdown. `_totalTime` and `_timeStart` (the scene-wide "the play
// clock runs" flag) are its PlayClock.
class TimeManager : public Component, public PlayClock {
 public:
  static TimeManager* Instance;
  Handle<Text> mmText;
  Handle<Text> ssText;
  Handle<Text> _startTimerText;
  float RemainingTime = 0;
  // Seconds left at which the clock says that time is running out.
  static constexpr float kRunningOutAt = 10;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void startTime() override;
  void UpdateTime();
  Routine StartTime();

  float deductedTime() const { return _deductedTime; }

 private:
  float _deductedTime = 0;
};

}  // namespace gs
