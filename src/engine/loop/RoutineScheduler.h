#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"

namespace gs {

// Owns every live routine frame and resumes them at their points in the frame loop.
// A wait only notes in the promise what the routine waits for; after the step the scheduler
// files the routine in that wait's list. Each suspended routine sits in exactly one list;
// stopped routines are destroyed at once (or, if running, as soon as they suspend) and their
// stale list entries are skipped by generation. Within a list, routines are resumed in the
// order they were filed; one filed again while its list runs waits for the next pass.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler& current() { return *current_; }

  Coroutine Start(Component* owner, Routine routine);
  void Stop(Coroutine c);
  void StopAll(Component* owner);

  void RunFixedStep();
  void RunFrame();  // timed, next-frame and until waits
  void RunEndOfFrame();

  size_t liveCount() const { return live_; }

 private:
  friend struct Routine::ChildAwaiter;

  struct Slot {
    RoutineHandle handle{};
    uint32_t generation = 1;
  };
  // What only starting, stopping and finishing need, apart from the slots walked every pass.
  struct SlotInfo {
    Component* owner = nullptr;
    int32_t prev = -1, next = -1;  // the owner's other routines, by slot
    uint32_t parentSlot = 0, parentGeneration = 0;  // a routine awaiting this one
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
  // A wait list that keeps its storage from frame to frame. Its length is kept apart from the
  // storage so that a pass can hold its write position in a register across the routines'
  // steps, and only compare it with `size` afterwards to see whether a step filed others.
  template <class T>
  struct WaitList {
    std::vector<T> storage;  // only [0, size) is in use; grown, never shrunk
    size_t size = 0, capacity = 0;
    void reserve(size_t n) {
      storage.resize(n);
      capacity = n;
    }
    void push(const T& v) {
      size_t at = size;
      put(at, v);
    }
    void put(size_t& at, const T& v) {
      if (at == capacity) [[unlikely]]
        reserve(capacity * 2 + 256);
      storage.data()[at++] = v;
      size = at;
    }
    // Without the check for room: for a pass that has made sure of it.
    void putInRoom(size_t& at, const T& v) {
      storage.data()[at++] = v;
      size = at;
    }
    // What a pass reads back after a step that filed routines, making room for `more`
    // entries after them. Out of line, so that the compiler keeps the pass's own position
    // in a register rather than reloading it after every step.
    [[gnu::noinline]] size_t resync(size_t more) {
      if (capacity - size < more) reserve(size + more);
      return size;
    }
    void swap(WaitList& o) noexcept {
      storage.swap(o.storage);
      std::swap(size, o.size);
      std::swap(capacity, o.capacity);
    }
  };

  Coroutine StartChild(RoutineHandle parent, RoutineHandle child);

  // Runs the routine up to its next wait; then AfterStep, or the caller's own fast path for
  // a routine that simply waits again.
  static void Run(RoutineHandle h) {
    h.promise().wait = WaitKind::None;
    h.resume();
  }
  void Resume(RoutineHandle h) {
    Run(h);
    AfterStep(h);
  }
  // Destroys a routine stopped during its step, finishes one that ended, files the rest.
  void AfterStep(RoutineHandle h);
  // Puts a suspended routine in the list of what it waits for.
  void File(const RoutinePromise& p);
  void ParkTimed(const RoutinePromise& p);
  RoutineHandle Release(uint32_t slot);
  void Kill(uint32_t slot);
  void ResumeParent(uint32_t slot, uint32_t generation);
  RoutineHandle Resolve(uint32_t slot, uint32_t generation) const {
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.handle : RoutineHandle{};
  }
  // One until wait of a frame pass.
  [[gnu::noinline]] void RunUntil(WaitList<Waiting>& list, Waiting w);
  // A pass over one list, whose routines mostly wait for `kAgain` once more. The frame's
  // list also holds waits that began this frame (they keep) and until waits.
  template <WaitList<Waiting> RoutineScheduler::*kList, WaitKind kAgain, bool kFrameWaits>
  void RunList();
  void RunTimed();

  std::vector<Slot> slots_;
  std::vector<SlotInfo> info_;  // by slot
  std::vector<uint32_t> free_;
  WaitList<Waiting> fixed_, frame_, endOfFrame_, batch_;
  // By wait kind: the list a routine waiting for it is filed in, if any.
  WaitList<Waiting>* lists_[static_cast<size_t>(WaitKind::Other) + 1] = {};
  WaitList<TimedWaiting> timed_, timedBatch_;
  // Earliest wake of the timed list in scaled and in real time: until one is reached the
  // list is not even walked.
  double nextScaled_, nextReal_;
  size_t live_ = 0;
  RoutineScheduler* previous_ = nullptr;
  static RoutineScheduler* current_;
};

}  // namespace gs
