#pragma once
#include "engine/loop/Routine.h"

namespace gs {

// Regular ticks of scaled game time counted from a start. A loop of short waits (a fill that
// drains by a step every 0.1 s) otherwise loses up to a frame on every wait, so that it runs
// slower the lower the frame rate; counted from the start, each tick falls due at its time
// and a long frame takes every tick it covered.
class TickClock {
 public:
  explicit TickClock(float interval);  // starts now
  // Waits until the next tick not yet taken is due.
  WaitForSeconds Next() const;
  // The ticks that fell due since the last call.
  int Take();

 private:
  double start_;
  double interval_;
  long taken_ = 0;
};

}  // namespace gs
