#pragma once
#include <cstdint>
#include <vector>

#include "platform/loop/Routine.h"

namespace gs {

// Owns every live routine frame and resumes them at their points in the frame loop.
// Each suspended routine sits in exactly one wait list; stopped routines are destroyed at
// once and their stale list entries are skipped by generation.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler& current() { return *current_; }

  Coroutine Start(Component* owner, Routine routine);
  void Stop(Coroutine c);
  void StopAll(Component* owner);
  // Called by the waits as a routine suspends.
  void Park(RoutineHandle h, WaitKind kind);

  void RunFixedStep();
  void RunFrame();  // timed, next-frame and until waits
  void RunEndOfFrame();

  size_t liveCount() const { return live_; }

 private:
  struct Slot {
    RoutineHandle handle{};
    uint32_t generation = 1;
  };
  struct Owned {
    int32_t prev = -1, next = -1;  // the owner's other routines, by slot
  };
  // One suspended routine in a wait list, with what decides its readiness, so that checking
  // a wait touches only the list and not the routine's frame. Frames are kept modulo 2^32.
  struct Waiting {
    uint32_t slot, generation;
    uint32_t frame;  // frame in which the wait began
    WaitKind kind;
  };
  struct TimedWaiting : Waiting {
    double wake;  // scaled or real seconds, by kind
  };

  void Resume(RoutineHandle h);
  void Finish(RoutineHandle h);
  void Kill(uint32_t slot);
  void ResumeParent(uint32_t slot, uint32_t generation);
  RoutineHandle Resolve(uint32_t slot, uint32_t generation) const;
  bool Ready(const Waiting& w) const;
  bool Ready(const TimedWaiting& w) const;
  template <class W>
  void RunList(std::vector<W>& list, std::vector<W>& batch);

  std::vector<Slot> slots_;
  std::vector<Owned> owned_;  // by slot
  std::vector<uint32_t> free_;
  std::vector<Waiting> fixed_, frame_, endOfFrame_, batch_;
  std::vector<TimedWaiting> timed_, timedBatch_;
  // Earliest wake of the timed list in scaled and in real time: until one is reached the
  // list is not even walked.
  double nextScaled_, nextReal_;
  size_t live_ = 0;
  RoutineScheduler* previous_ = nullptr;
  static RoutineScheduler* current_;
};

}  // namespace gs
