#include "engine/loop/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Component.h"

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
  RoutineHandle h = std::exchange(child, {});
  // Finished within its first step: the parent goes straight on.
  return static_cast<bool>(RoutineScheduler::current().StartChild(parent, h));
}

// --- scheduler -----------------------------------------------------------------------------

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

RoutineScheduler::RoutineScheduler() : nextScaled_(kNever), nextReal_(kNever), previous_(current_) {
  current_ = this;
  // Room for a busy scene, so that the lists do not grow in the middle of play.
  for (auto* l : {&fixed_, &frame_, &endOfFrame_, &batch_}) l->reserve(256);
  timed_.reserve(256);
  timedBatch_.reserve(256);
  slots_.reserve(256);
  info_.reserve(256);
  lists_[static_cast<size_t>(WaitKind::NextFrame)] = &frame_;
  lists_[static_cast<size_t>(WaitKind::Until)] = &frame_;
  lists_[static_cast<size_t>(WaitKind::FixedStep)] = &fixed_;
  lists_[static_cast<size_t>(WaitKind::EndOfFrame)] = &endOfFrame_;
  free_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
  current_ = previous_;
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
    info_.push_back({});
  }
  Slot& s = slots_[slot];
  s.handle = h;
  RoutinePromise& p = h.promise();
  p.slot = slot;
  p.generation = s.generation;
  ++live_;
  SlotInfo& info = info_[slot];
  info = {};
  info.owner = owner;
  if (owner) {
    ++owner->routineCount_;
    info.next = owner->firstRoutine_;
    if (owner->firstRoutine_ >= 0) info_[static_cast<size_t>(owner->firstRoutine_)].prev = static_cast<int32_t>(slot);
    owner->firstRoutine_ = static_cast<int32_t>(slot);
  }
  const Coroutine token{slot, p.generation};
  Resume(h);
  return Resolve(token.slot, token.generation) ? token : Coroutine{};
}

Coroutine RoutineScheduler::StartChild(RoutineHandle parent, RoutineHandle child) {
  RoutinePromise& p = parent.promise();
  const Coroutine c = Start(info_[p.slot].owner, Routine(child));
  if (c) {
    info_[c.slot].parentSlot = p.slot;
    info_[c.slot].parentGeneration = p.generation;
    p.wait = WaitKind::Child;
  }
  return c;
}

void RoutineScheduler::File(const RoutinePromise& p) {
  if (WaitList<Waiting>* list = lists_[static_cast<size_t>(p.wait)])
    list->push({p.slot, p.generation, static_cast<uint32_t>(Time::state().frameCount), p.wait});
  else if (p.wait == WaitKind::ScaledTime || p.wait == WaitKind::RealTime)
    ParkTimed(p);
}

void RoutineScheduler::ParkTimed(const RoutinePromise& p) {
  TimedWaiting t;
  static_cast<Waiting&>(t) = {p.slot, p.generation, static_cast<uint32_t>(Time::state().frameCount), p.wait};
  t.wake = p.wake;
  timed_.push(t);
  double& next = p.wait == WaitKind::RealTime ? nextReal_ : nextScaled_;
  next = std::min(next, p.wake);
}

void RoutineScheduler::AfterStep(RoutineHandle h) {
  RoutinePromise& p = h.promise();
  if (p.stopped) {
    h.destroy();  // its slot was freed when it was stopped
    return;
  }
  if (p.wait != WaitKind::None) {
    File(p);
    return;
  }
  if (!h.done()) {
    p.wait = WaitKind::Other;
    return;
  }
  const SlotInfo& info = info_[p.slot];
  const uint32_t parentSlot = info.parentSlot, parentGeneration = info.parentGeneration;
  Release(p.slot);
  h.destroy();
  ResumeParent(parentSlot, parentGeneration);
}

RoutineHandle RoutineScheduler::Release(uint32_t slot) {
  Slot& s = slots_[slot];
  const RoutineHandle h = s.handle;
  SlotInfo& info = info_[slot];
  if (Component* owner = info.owner) {
    --owner->routineCount_;
    if (info.prev >= 0)
      info_[static_cast<size_t>(info.prev)].next = info.next;
    else
      owner->firstRoutine_ = info.next;
    if (info.next >= 0) info_[static_cast<size_t>(info.next)].prev = info.prev;
  }
  info = {};
  s.handle = {};
  ++s.generation;
  free_.push_back(slot);
  --live_;
  return h;
}

void RoutineScheduler::Kill(uint32_t slot) {
  // Not const: the browser build's coroutine_handle has no const destroy().
  RoutineHandle h = Release(slot);
  // A running routine is destroyed once it suspends, by whoever resumed it.
  if (h.promise().wait == WaitKind::None)
    h.promise().stopped = true;
  else
    h.destroy();
}

void RoutineScheduler::ResumeParent(uint32_t slot, uint32_t generation) {
  if (generation == 0) return;
  RoutineHandle parent = Resolve(slot, generation);
  if (parent && parent.promise().wait == WaitKind::Child) Resume(parent);
}

void RoutineScheduler::Stop(Coroutine c) {
  if (c.slot < slots_.size() && Resolve(c.slot, c.generation)) Kill(c.slot);
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  while (owner->firstRoutine_ >= 0) Kill(static_cast<uint32_t>(owner->firstRoutine_));
}

namespace {
// Frame counts compared modulo 2^32: right for waits shorter than a year of frames.
bool Later(uint32_t now, uint32_t frame) { return static_cast<int32_t>(now - frame) > 0; }
}  // namespace

void RoutineScheduler::RunUntil(WaitList<Waiting>& list, Waiting w) {
  // Marked running meanwhile: a predicate that stops its own routine must not destroy the
  // frame it lives in while it runs.
  RoutineHandle h = slots_[w.slot].handle;
  RoutinePromise& p = h.promise();
  p.wait = WaitKind::None;
  const bool due = (*p.until)();
  if (p.stopped) {
    h.destroy();
  } else if (!due) {
    p.wait = WaitKind::Until;
    list.push(w);
  } else {
    Resume(h);
  }
}

template <RoutineScheduler::WaitList<RoutineScheduler::Waiting> RoutineScheduler::*kList, WaitKind kAgain,
          bool kFrameWaits>
void RoutineScheduler::RunList() {
  WaitList<Waiting>& list = this->*kList;
  // Routines that park again while this list runs land in the fresh list, not this pass.
  batch_.swap(list);
  const uint32_t now = static_cast<uint32_t>(Time::state().frameCount);
  const Waiting* in = batch_.storage.data();  // only a pass touches the batch
  const Waiting* const end = in + batch_.size;
  // Waits that began this frame are not due yet. Frame counts only grow and lists only
  // grow at the end, so they are the list's tail.
  const Waiting* due = end;
  if constexpr (kFrameWaits)
    while (due != in && !Later(now, due[-1].frame)) --due;
  // The fresh list's length, held here across the steps; only when a step has filed other
  // routines (one it started, a parent it woke) does it differ from list.size. Room is kept
  // for every entry of the batch to go back.
  size_t out = list.resync(batch_.size);
  for (; in != due; ++in) {
    const Waiting w = *in;
    const Slot s = slots_[w.slot];
    if (s.generation != w.generation) continue;  // stopped since
    if (kFrameWaits && w.kind == WaitKind::Until) [[unlikely]] {
      RunUntil(list, w);
      out = list.resync(static_cast<size_t>(end - in));
      continue;
    }
    const RoutineHandle h = s.handle;
    Run(h);
    // Most routines wait again for the same kind of thing: straight back into the list.
    const RoutinePromise& p = h.promise();
    if (p.wait == kAgain && !p.stopped) [[likely]] {
      if (list.size != out) [[unlikely]]
        out = list.resync(static_cast<size_t>(end - in));  // the step filed routines it started or woke
      list.putInRoom(out, {p.slot, p.generation, now, kAgain});
    } else {
      AfterStep(h);
      out = list.resync(static_cast<size_t>(end - in));
    }
  }
  // The waits not yet due keep their order, after what was filed meanwhile.
  for (; in != end; ++in)
    if (slots_[in->slot].generation == in->generation) list.put(out, *in);
  batch_.size = 0;
}

void RoutineScheduler::RunTimed() {
  timedBatch_.swap(timed_);
  const TimeState& t = Time::state();
  const uint32_t now = static_cast<uint32_t>(t.frameCount);
  const double scaled = t.time + kTimeEpsilon, real = t.unscaledTime + kTimeEpsilon;
  const TimedWaiting* in = timedBatch_.storage.data();
  const TimedWaiting* const end = in + timedBatch_.size;
  nextScaled_ = nextReal_ = kNever;  // found again from what stays and what parks
  size_t out = timed_.resync(timedBatch_.size);  // as in RunList
  for (; in != end; ++in) {
    const TimedWaiting w = *in;
    const Slot s = slots_[w.slot];
    if (s.generation != w.generation) continue;  // stopped since
    const bool realtime = w.kind == WaitKind::RealTime;
    if (!Later(now, w.frame) || (realtime ? real : scaled) < w.wake) {
      timed_.putInRoom(out, w);
      // A store only when it is earlier, not a running min: the earliest wake seldom changes
      // along the list, and a min would chain every entry to the one before.
      double& next = realtime ? nextReal_ : nextScaled_;
      if (w.wake < next) next = w.wake;
      continue;
    }
    const RoutineHandle h = s.handle;
    Run(h);
    const RoutinePromise& p = h.promise();
    const WaitKind again = p.wait;
    if ((again == WaitKind::ScaledTime || again == WaitKind::RealTime) && !p.stopped) [[likely]] {
      if (timed_.size != out) [[unlikely]]
        out = timed_.resync(static_cast<size_t>(end - in));
      TimedWaiting e;
      static_cast<Waiting&>(e) = {p.slot, p.generation, now, again};
      e.wake = p.wake;
      timed_.putInRoom(out, e);
      double& next = again == WaitKind::RealTime ? nextReal_ : nextScaled_;
      if (e.wake < next) next = e.wake;
    } else {
      AfterStep(h);
      out = timed_.resync(static_cast<size_t>(end - in));
    }
  }
  timedBatch_.size = 0;
}

void RoutineScheduler::RunFixedStep() { RunList<&RoutineScheduler::fixed_, WaitKind::FixedStep, false>(); }

void RoutineScheduler::RunFrame() {
  const TimeState& t = Time::state();
  if (timed_.size != 0 && (t.time + kTimeEpsilon >= nextScaled_ || t.unscaledTime + kTimeEpsilon >= nextReal_))
    RunTimed();
  RunList<&RoutineScheduler::frame_, WaitKind::NextFrame, true>();
}

void RoutineScheduler::RunEndOfFrame() { RunList<&RoutineScheduler::endOfFrame_, WaitKind::EndOfFrame, false>(); }

}  // namespace gs
