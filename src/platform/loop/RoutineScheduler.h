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
  struct Ref {
    uint32_t slot, generation;
  };

  RoutineHandle Resolve(Ref r) const;
  void Resume(RoutineHandle h);
  void Finish(RoutineHandle h);
  void Kill(uint32_t slot);
  void ResumeParent(Ref parent);
  bool Ready(const RoutinePromise& p) const;
  void RunList(std::vector<Ref>& list);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<Ref> fixed_, timed_, frame_, endOfFrame_, batch_;
  size_t live_ = 0;
  RoutineScheduler* previous_ = nullptr;
  static RoutineScheduler* current_;
};

}  // namespace gs
