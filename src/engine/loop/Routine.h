#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/object/ComponentAllocator.h"

namespace gs {

class Component;
struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

// What a suspended routine is waiting for. None while it runs; Other for an awaitable the
// scheduler knows nothing of (it then waits until stopped).
enum class WaitKind : uint8_t { None, ScaledTime, RealTime, NextFrame, Until, FixedStep, EndOfFrame, Child, Other };

// A timed routine: a component method returning Routine and using co_await on the waits
// below. Nothing runs until it is passed to Component::StartCoroutine, which runs it up to
// its first co_await at once.
class Routine {
 public:
  using promise_type = RoutinePromise;
  Routine() = default;
  explicit Routine(RoutineHandle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  RoutineHandle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // `co_await SubRoutine()` runs the child to completion inside the parent.
  struct ChildAwaiter {
    RoutineHandle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(RoutineHandle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

 private:
  RoutineHandle handle_{};
};

// Kept small so that a simple routine's whole frame fits one cache line: what the scheduler
// needs only when starting, stopping or finishing (owner, parent) sits in its tables.
struct RoutinePromise {
  uint32_t slot = 0, generation = 0;  // this routine's scheduler slot
  // Set by the wait the routine suspends on; the scheduler files it in that wait's list
  // once the step is over.
  WaitKind wait = WaitKind::None;
  bool stopped = false;  // stopped while running: destroyed as soon as it suspends
  union {
    double wake = 0;                       // timed waits: scaled or real seconds, by kind
    const std::function<bool()>* until;    // the predicate, held by the wait in the frame
  };

  // Frames come from the component pools, so starting a routine in a steady frame
  // allocates nothing once the pools have grown.
  static void* operator new(std::size_t size) { return ComponentAllocator::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { ComponentAllocator::Free(p, size); }

  Routine get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception();
};

// Token returned by StartCoroutine, for StopCoroutine.
struct Coroutine {
  uint32_t slot = 0, generation = 0;
  explicit operator bool() const { return generation != 0; }
};

// --- waits -------------------------------------------------------------------------------
// A wait only notes what it waits for in the routine's promise: suspending costs a store.

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Scaled game time: frozen while the time scale is 0. A wait of 0 or less ends next frame.
struct WaitForSeconds : WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(RoutineHandle h) const {
    h.promise().wake = Time::state().time + seconds;
    h.promise().wait = WaitKind::ScaledTime;
  }
};

// Unscaled real time: runs on while the game is paused.
struct WaitForSecondsRealtime : WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(RoutineHandle h) const {
    h.promise().wake = Time::state().unscaledTime + seconds;
    h.promise().wait = WaitKind::RealTime;
  }
};

struct NextFrame : WaitBase {
  void await_suspend(RoutineHandle h) const { h.promise().wait = WaitKind::NextFrame; }
};

struct EndOfFrame : WaitBase {
  void await_suspend(RoutineHandle h) const { h.promise().wait = WaitKind::EndOfFrame; }
};

struct WaitForFixedUpdate : WaitBase {
  void await_suspend(RoutineHandle h) const { h.promise().wait = WaitKind::FixedStep; }
};

// Checked once per frame, after Update.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  // The wait itself lives in the suspended frame, so the predicate stays where it is.
  void await_suspend(RoutineHandle h) {
    h.promise().until = &predicate;
    h.promise().wait = WaitKind::Until;
  }
  void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> p)
      : WaitUntil([q = std::move(p)] { return !q(); }) {}
};

}  // namespace gs
