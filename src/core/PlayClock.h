#pragma once

namespace gs {

// The play countdown as the other subsystems see it. TimeManager inherits it; `clock` is
// the live TimeManager for code below play. `_timeStart` doubles as the scene-wide "the
// play clock runs" flag.
class PlayClock {
 public:
  static PlayClock* clock;

  float _totalTime = 0;
  bool _timeStart = false;

  virtual void startTime() = 0;

 protected:
  ~PlayClock() = default;
};

}  // namespace gs
