#include "platform/loop/RoutineScheduler.h"

#include <exception>
#include <string>

#include "platform/loop/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/Component.h"

namespace gs {

RoutineScheduler* RoutineScheduler::current_ = nullptr;

namespace {
constexpr double kTimeEpsilon = 1e-5;
}

// --- Routine -------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();  // never started
}

void RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine stopped by exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine stopped by unknown exception");
  }
}

bool Routine::ChildAwaiter::await_suspend(RoutineHandle parent) {
  RoutineScheduler& s = RoutineScheduler::current();
  child.promise().owner = parent.promise().owner;
  Coroutine c = s.Start(child.promise().owner, Routine(child));
  RoutineHandle h = child;
  child = {};
  if (!c) return false;  // finished within its first step: the parent goes straight on
  h.promise().parentSlot = parent.promise().slot;
  h.promise().parentGeneration = parent.promise().generation;
  parent.promise().wait = WaitKind::Child;
  return true;
}

// --- waits ---------------------------------------------------------------------------------

static void ParkTimed(RoutineHandle h, WaitKind kind, double wake) {
  h.promise().wakeTime = wake;
  RoutineScheduler::current().Park(h, kind);
}

void WaitForSeconds::await_suspend(RoutineHandle h) const {
  ParkTimed(h, WaitKind::ScaledTime, Time::state().time + seconds);
}
void WaitForSecondsRealtime::await_suspend(RoutineHandle h) const {
  ParkTimed(h, WaitKind::RealTime, Time::state().unscaledTime + seconds);
}
void NextFrame::await_suspend(RoutineHandle h) const { RoutineScheduler::current().Park(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(RoutineHandle h) const { RoutineScheduler::current().Park(h, WaitKind::EndOfFrame); }
void WaitForFixedUpdate::await_suspend(RoutineHandle h) const {
  RoutineScheduler::current().Park(h, WaitKind::FixedStep);
}
void WaitUntil::await_suspend(RoutineHandle h) {
  h.promise().until = std::move(predicate);
  RoutineScheduler::current().Park(h, WaitKind::Until);
}

// --- scheduler -----------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() : previous_(current_) { current_ = this; }

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
  current_ = previous_;
}

RoutineHandle RoutineScheduler::Resolve(Ref r) const {
  if (r.slot >= slots_.size()) return {};
  const Slot& s = slots_[r.slot];
  return s.generation == r.generation ? s.handle : RoutineHandle{};
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
  RoutineHandle h = routine.release();
  if (!h) return {};
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[slot].handle = h;
  RoutinePromise& p = h.promise();
  p.owner = owner;
  p.slot = slot;
  p.generation = slots_[slot].generation;
  ++live_;
  if (owner) ++owner->routineCount_;
  Coroutine token{slot, p.generation};
  Resume(h);
  return Resolve({token.slot, token.generation}) ? token : Coroutine{};
}

void RoutineScheduler::Park(RoutineHandle h, WaitKind kind) {
  RoutinePromise& p = h.promise();
  p.wait = kind;
  p.waitFrame = Time::state().frameCount;
  Ref r{p.slot, p.generation};
  switch (kind) {
    case WaitKind::FixedStep: fixed_.push_back(r); break;
    case WaitKind::ScaledTime:
    case WaitKind::RealTime: timed_.push_back(r); break;
    case WaitKind::NextFrame:
    case WaitKind::Until: frame_.push_back(r); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(r); break;
    default: break;
  }
}

void RoutineScheduler::Resume(RoutineHandle h) {
  RoutinePromise& p = h.promise();
  uint32_t gen = p.generation;
  p.wait = WaitKind::None;
  p.running = true;
  h.resume();
  p.running = false;
  bool killed = slots_[p.slot].generation != gen || slots_[p.slot].handle != h;
  if (killed) {
    h.destroy();  // stopped while it was running; its slot is already free
  } else if (h.done()) {
    Finish(h);
  }
}

void RoutineScheduler::Finish(RoutineHandle h) {
  Ref parent{h.promise().parentSlot, h.promise().parentGeneration};
  Kill(h.promise().slot);
  ResumeParent(parent);
}

void RoutineScheduler::Kill(uint32_t slot) {
  Slot& s = slots_[slot];
  RoutineHandle h = s.handle;
  if (!h) return;
  RoutinePromise& p = h.promise();
  if (p.owner) --p.owner->routineCount_;
  s.handle = {};
  ++s.generation;
  free_.push_back(slot);
  --live_;
  // A running routine is destroyed by Resume once it suspends.
  if (!p.running) h.destroy();
}

void RoutineScheduler::ResumeParent(Ref parentRef) {
  if (parentRef.generation == 0) return;
  RoutineHandle parent = Resolve(parentRef);
  if (parent && parent.promise().wait == WaitKind::Child) Resume(parent);
}

void RoutineScheduler::Stop(Coroutine c) {
  if (Resolve({c.slot, c.generation})) Kill(c.slot);
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  for (uint32_t i = 0; i < slots_.size() && owner->routineCount_ > 0; ++i) {
    RoutineHandle h = slots_[i].handle;
    if (h && h.promise().owner == owner) Kill(i);
  }
}

bool RoutineScheduler::Ready(const RoutinePromise& p) const {
  const TimeState& t = Time::state();
  switch (p.wait) {
    case WaitKind::ScaledTime: return t.frameCount > p.waitFrame && t.time + kTimeEpsilon >= p.wakeTime;
    case WaitKind::RealTime:
      return t.frameCount > p.waitFrame && t.unscaledTime + kTimeEpsilon >= p.wakeTime;
    case WaitKind::NextFrame: return t.frameCount > p.waitFrame;
    case WaitKind::Until: return t.frameCount > p.waitFrame && p.until && p.until();
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame: return true;
    default: return false;
  }
}

void RoutineScheduler::RunList(std::vector<Ref>& list) {
  // Routines that park again while this list runs land in the fresh list, not this pass.
  batch_.swap(list);
  for (Ref r : batch_) {
    RoutineHandle h = Resolve(r);
    if (!h) continue;
    if (Ready(h.promise())) {
      h.promise().until = nullptr;
      Resume(h);
    } else {
      list.push_back(r);
    }
  }
  batch_.clear();
}

void RoutineScheduler::RunFixedStep() { RunList(fixed_); }
void RoutineScheduler::RunFrame() {
  RunList(timed_);
  RunList(frame_);
}
void RoutineScheduler::RunEndOfFrame() { RunList(endOfFrame_); }

}  // namespace gs
