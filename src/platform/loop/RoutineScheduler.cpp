/*
 * Runs coroutines across the frame loop. Start gives a routine a slot and runs it to its first
 * wait, whose await_suspend calls Park to file it in a list by kind. RunFixedStep, RunFrame and
 * RunEndOfFrame go through their lists and resume what is ready; Finish frees a completed routine
 * and resumes the parent that awaited it. List entries, tokens and parent links hold a slot and
 * generation instead of a bare handle, so Kill need not search the lists. The waits reach the
 * scheduler through current(), so one must exist while routines run.
 */
#include "platform/loop/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <type_traits>
#include <string>

#include "platform/loop/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/Component.h"

namespace gs {

RoutineScheduler* RoutineScheduler::current_ = nullptr;

namespace {
// Slack in seconds, so that a wake time missed by a rounding error in the summed frame times does
// not cost another frame.
constexpr double kTimeEpsilon = 1e-5;
}

// --- Routine -------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  // A Routine owns its frame until release() hands it over, so the old frame is destroyed before
  // the new one is taken; on self-assignment that would destroy the very frame being kept.
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();  // never started
}

// Called inside the coroutine's catch block, so the bare throw can rethrow the active exception to
// read its message. Returning normally takes the coroutine to its final suspend point: Resume then
// sees it as done, and a waiting parent still goes on.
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
  // The child shares the parent's owner, so StopAll on that owner ends both.
  child.promise().owner = parent.promise().owner;
  Coroutine c = s.Start(child.promise().owner, Routine(child));
  RoutineHandle h = child;
  child = {};
  if (!c) return false;  // finished within its first step: the parent goes straight on
  // Linked only after the child's first step. A child that ends within it must not resume the
  // parent through Finish, since the parent is still suspending and goes on through the false
  // return above.
  h.promise().parentSlot = parent.promise().slot;
  h.promise().parentGeneration = parent.promise().generation;
  parent.promise().wait = WaitKind::Child;
  return true;
}

// --- waits ---------------------------------------------------------------------------------

static void ParkTimed(RoutineHandle h, WaitKind kind, double wake) {
  // Set before Park, which copies the wake time into the list entry.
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
  // The predicate moves into the promise because Ready calls it from there on later frames.
  h.promise().until = std::move(predicate);
  RoutineScheduler::current().Park(h, WaitKind::Until);
}

// --- scheduler -----------------------------------------------------------------------------

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

// Becomes the current scheduler and remembers the one before it, which the destructor puts back;
// nested schedulers must therefore end in reverse order of creation.
RoutineScheduler::RoutineScheduler() : nextScaled_(kNever), nextReal_(kNever), previous_(current_) {
  current_ = this;
  // Room for a busy scene, so that the lists do not grow in the middle of play.
  for (auto* l : {&fixed_, &frame_, &endOfFrame_, &batch_}) l->reserve(256);
  timed_.reserve(256);
  timedBatch_.reserve(256);
  slots_.reserve(256);
  owned_.reserve(256);
  free_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
  current_ = previous_;
}

// Gives an empty handle for a routine that has ended. If slot 4 held generation 1, Kill leaves
// generation 2 there, so an old token (4, 1) finds nothing even after the slot is taken again.
RoutineHandle RoutineScheduler::Resolve(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return {};
  const Slot& s = slots_[slot];
  return s.generation == generation ? s.handle : RoutineHandle{};
}

// The routine runs up to its first wait before this returns. The token is empty if the routine was
// empty, or if it finished or was stopped within that step.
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
    owned_.push_back({});
  }
  Slot& s = slots_[slot];
  s.handle = h;
  RoutinePromise& p = h.promise();
  p.owner = owner;
  p.slot = slot;
  p.generation = s.generation;
  ++live_;
  if (owner) {
    ++owner->routineCount_;
    // Links the slot in at the head of the owner's list: with 5 at the head, starting 7 makes 7
    // point on to 5 and 5 point back to 7.
    owned_[slot] = {-1, owner->firstRoutine_};
    if (owner->firstRoutine_ >= 0) owned_[static_cast<size_t>(owner->firstRoutine_)].prev = static_cast<int32_t>(slot);
    owner->firstRoutine_ = static_cast<int32_t>(slot);
  }
  // Copied out before Resume, which may destroy the frame and p with it, or grow slots_ and leave
  // s dangling.
  Coroutine token{slot, p.generation};
  Resume(h);
  return Resolve(token.slot, token.generation) ? token : Coroutine{};
}

void RoutineScheduler::Park(RoutineHandle h, WaitKind kind) {
  RoutinePromise& p = h.promise();
  const int64_t frame = Time::state().frameCount;
  p.wait = kind;
  p.waitFrame = frame;
  const Waiting w{p.slot, p.generation, static_cast<uint32_t>(frame), kind};
  switch (kind) {
    case WaitKind::FixedStep: fixed_.push_back(w); break;
    case WaitKind::ScaledTime:
    case WaitKind::RealTime: {
      TimedWaiting& t = timed_.emplace_back();
      static_cast<Waiting&>(t) = w;
      t.wake = p.wakeTime;
      // Keeps the earliest wake per clock: parking 5.0 when 3.0 is already waiting leaves 3.0.
      double& next = kind == WaitKind::RealTime ? nextReal_ : nextScaled_;
      next = std::min(next, p.wakeTime);
      break;
    }
    case WaitKind::NextFrame:
    case WaitKind::Until: frame_.push_back(w); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(w); break;
    default: break;
  }
}

void RoutineScheduler::Resume(RoutineHandle h) {
  RoutinePromise& p = h.promise();
  const uint32_t slot = p.slot, gen = p.generation;
  p.wait = WaitKind::None;
  // While this is set, Kill frees the slot but leaves the frame alone, so a routine may stop
  // itself and p is still valid once resume() returns.
  p.running = true;
  h.resume();
  p.running = false;
  // Looked up only now, as the routine may have started others and grown slots_.
  const Slot& s = slots_[slot];
  if (s.generation != gen || s.handle != h) {
    h.destroy();  // stopped while it was running; its slot is already free
  } else if (h.done()) {
    Finish(h);
  }
}

void RoutineScheduler::Finish(RoutineHandle h) {
  // Read before Kill, which destroys the frame that holds them.
  const uint32_t parentSlot = h.promise().parentSlot, parentGeneration = h.promise().parentGeneration;
  Kill(h.promise().slot);
  ResumeParent(parentSlot, parentGeneration);
}

void RoutineScheduler::Kill(uint32_t slot) {
  Slot& s = slots_[slot];
  RoutineHandle h = s.handle;
  if (!h) return;
  RoutinePromise& p = h.promise();
  // Unlinks the slot from its owner's list; without a previous entry it was the head, so the
  // owner's head moves on.
  if (Component* owner = p.owner) {
    --owner->routineCount_;
    Owned& o = owned_[slot];
    if (o.prev >= 0)
      owned_[static_cast<size_t>(o.prev)].next = o.next;
    else
      owner->firstRoutine_ = o.next;
    if (o.next >= 0) owned_[static_cast<size_t>(o.next)].prev = o.prev;
    o = {};
  }
  s.handle = {};
  // Makes the tokens, list entries and parent links that still name this routine stale.
  ++s.generation;
  free_.push_back(slot);
  --live_;
  // A running routine is destroyed by Resume once it suspends.
  if (!p.running) h.destroy();
}

void RoutineScheduler::ResumeParent(uint32_t slot, uint32_t generation) {
  // Slots start at generation 1, so 0 stands for no parent.
  if (generation == 0) return;
  RoutineHandle parent = Resolve(slot, generation);
  if (parent && parent.promise().wait == WaitKind::Child) Resume(parent);
}

// A stale token does nothing. Stopping a routine does not resume its parent; only Finish does
// that.
void RoutineScheduler::Stop(Coroutine c) {
  if (Resolve(c.slot, c.generation)) Kill(c.slot);
}

// Each Kill moves firstRoutine_ on to the next entry, so the loop ends when the list is empty.
// Routines started without an owner are in no such list.
void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  while (owner->firstRoutine_ >= 0) Kill(static_cast<uint32_t>(owner->firstRoutine_));
}

namespace {
// Frame counts compared modulo 2^32: right for waits shorter than a year of frames.
bool Later(int64_t now, uint32_t frame) { return static_cast<int32_t>(static_cast<uint32_t>(now) - frame) > 0; }
}  // namespace

bool RoutineScheduler::Ready(const Waiting& w) const {
  const TimeState& t = Time::state();
  switch (w.kind) {
    case WaitKind::NextFrame: return Later(t.frameCount, w.frame);
    case WaitKind::Until: {
      // The predicate is not called in the frame in which the wait began. The handle used below is
      // valid because RunList resolves the entry first.
      if (!Later(t.frameCount, w.frame)) return false;
      const RoutinePromise& p = slots_[w.slot].handle.promise();
      return p.until && p.until();
    }
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame: return true;
    default: return false;
  }
}

bool RoutineScheduler::Ready(const TimedWaiting& w) const {
  const TimeState& t = Time::state();
  const double now = w.kind == WaitKind::RealTime ? t.unscaledTime : t.time;
  // The frame test makes even a wait of 0 seconds last until a later frame.
  return Later(t.frameCount, w.frame) && now + kTimeEpsilon >= w.wake;
}

// The batch must come in empty: the swap hands it to the list as the fresh one, and clearing it at
// the end keeps its capacity for the next pass.
template <class W>
void RoutineScheduler::RunList(std::vector<W>& list, std::vector<W>& batch) {
  // Routines that park again while this list runs land in the fresh list, not this pass.
  batch.swap(list);
  constexpr bool timed = std::is_same_v<W, TimedWaiting>;
  if constexpr (timed) nextScaled_ = nextReal_ = kNever;  // found again from what stays and what parks
  for (size_t i = 0; i < batch.size(); ++i) {
    const W& w = batch[i];
    if (!Resolve(w.slot, w.generation)) continue;  // stopped since
    if (!Ready(w)) {
      list.push_back(w);
      if constexpr (timed) (w.kind == WaitKind::RealTime ? nextReal_ : nextScaled_) =
          std::min(w.kind == WaitKind::RealTime ? nextReal_ : nextScaled_, w.wake);
      continue;
    }
    // An until predicate may have stopped it (or grown the slots).
    RoutineHandle h = Resolve(w.slot, w.generation);
    if (!h) continue;
    // Drops the predicate and whatever it captured before the routine goes on and perhaps sets
    // another.
    if (w.kind == WaitKind::Until) h.promise().until = nullptr;
    Resume(h);
  }
  batch.clear();
}

void RoutineScheduler::RunFixedStep() { RunList(fixed_, batch_); }
void RoutineScheduler::RunFrame() {
  const TimeState& t = Time::state();
  // Timed waits resume before next-frame and until waits. With the earliest wakes at 3.5 on both
  // clocks and both at 2.0, the timed list is skipped.
  if (!timed_.empty() && (t.time + kTimeEpsilon >= nextScaled_ || t.unscaledTime + kTimeEpsilon >= nextReal_))
    RunList(timed_, timedBatch_);
  RunList(frame_, batch_);
}
void RoutineScheduler::RunEndOfFrame() { RunList(endOfFrame_, batch_); }

}  // namespace gs
