/*
 * Gives a component its view of the owning object, its enabled switch, and its routines and
 * delayed calls. Identity queries go to the GameObject, while timing work goes to the current
 * World or RoutineScheduler with the component as owner. These methods use gameObject_ unchecked,
 * so they must wait until Attach has set it, which is after the constructor.
 */
#include "engine/object/Component.h"

#include "engine/diag/Log.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace gs {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // On an inactive object only the flag changes; ActivateComponents reads it at the next
  // activation.
  if (!gameObject_->activeInHierarchy()) return;
  World& w = World::current();
  if (on) {
    // State and dispatch lists are updated before the hook, so OnEnable sees the component as
    // active and may switch it off again.
    activeAndEnabled_ = true;
    if (!started_) w.QueueStart(this);
    w.RefreshRunnable(this);
    if (hooks_ & Hook::OnEnable) OnEnable();
  } else if (activeAndEnabled_) {
    // Routines keep running: only deactivating the object stops them.
    activeAndEnabled_ = false;
    w.RefreshRunnable(this);
    if (hooks_ & Hook::OnDisable) OnDisable();
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  // The component's own enabled flag is not tested, so a disabled component can still start
  // routines.
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Log::Error("Coroutine couldn't be started because the game object '" + gameObject_->name() +
               "' is inactive");
    return {};
  }
  return RoutineScheduler::current().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine c) { RoutineScheduler::current().Stop(c); }
void Component::StopAllCoroutines() { RoutineScheduler::current().StopAll(this); }

void Component::Invoke(std::function<void()> fn, float seconds) {
  World::current().AddInvoke(this, std::move(fn), seconds);
}
void Component::CancelInvoke() { World::current().CancelInvokes(this); }

}  // namespace gs
