#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// The play scene's countdown. `_timeStart` doubles as the scene-wide "the play clock
// runs" flag.
class TimeManager : public Component {
 public:
  static TimeManager* Instance;
  Handle<Text> mmText;
  Handle<Text> ssText;
  float _totalTime = 0;
  bool _timeStart = false;
  Handle<Text> _startTimerText;
  float RemainingTime = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void startTime();
  void UpdateTime();
  Routine StartTime();

  float deductedTime() const { return _deductedTime; }

 private:
  float _deductedTime = 0;
};

}  // namespace gs
