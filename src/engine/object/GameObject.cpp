/*
 * Creates scene objects, keeps their activity in step with the tree, and delivers lifecycle and
 * contact hooks to their components. SetActive, reparenting and creation meet in RefreshActive,
 * which caches the effective state, runs the component hooks and then descends to the children.
 * Hooks may change the same object while a loop is running, so the loops use indices and test the
 * state again. World holds the root list, tag buckets, start queue and destruction requests that
 * this code feeds.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/loop/RoutineScheduler.h"
#include "engine/object/World.h"

namespace gs {

GameObject::GameObject(std::string name, bool active) : activeSelf_(active), name_(std::move(name)) {}

// Components go before the transform and the names they may still read.
GameObject::~GameObject() { components_.clear(); }

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
  World& w = World::current();
  auto* go = new GameObject(std::move(name), active);
  go->sequence_ = w.NextSequence();
  w.Register(go);
  // An explicit parent wins over the one World offers during a build; with neither, the object
  // becomes a root.
  if (!parent) parent = w.buildParent();
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->transform_.MarkDirty();
  } else {
    w.AddRoot(go);
  }
  // Must follow the linking, since the result depends on the parent. No component exists yet, so
  // this settles the flag without running hooks.
  go->RefreshActive();
  return go;
}

void GameObject::setTag(std::string t) {
  if (t == tag_) return;
  // Keeps the old tag alive for TagChanged, which needs it as well as the new one already stored
  // in tag_.
  std::string old = std::move(tag_);
  tag_ = std::move(t);
  World::current().TagChanged(this, old);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::OnParentChanged() {
  World& w = World::current();
  if (transform_.parent_)
    w.RemoveRoot(this);
  else
    w.AddRoot(this);
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_.parent_;
  // Reads only the parent's cached flag, so a parent must be updated before its children. With
  // activeSelf_ true under an inactive parent, the result is false.
  bool now = activeSelf_ && !destroyed_ && (!p || p->gameObject_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the whole subtree is unchanged
  // Stored before the hooks run, so a hook that calls SetActive is compared with the new state. If
  // OnEnable switches the object off, the nested call completes that change and the outer loop
  // stops.
  activeInHierarchy_ = now;
  if (now)
    ActivateComponents();
  else
    DeactivateComponents();
  // Callbacks may reparent or destroy children; walk a snapshot and skip the departed. The
  // snapshots of one walk share a stack (indexed, as nested walks may grow it), so switching
  // pooled objects on and off allocates nothing once the stack has grown.
  static std::vector<Transform*> snapshots;
  // Marks where this walk's entries begin. A nested walk appends after them and trims back to its
  // own base, so with two entries here a nested walk starts at base + 2 and leaves both intact.
  const size_t base = snapshots.size();
  snapshots.insert(snapshots.end(), transform_.children_.begin(), transform_.children_.end());
  const size_t end = snapshots.size();
  for (size_t i = base; i < end; ++i) {
    Transform* c = snapshots[i];
    // Fetching runs in two stages: the transform four ahead, then, once that is likely loaded, the
    // object it points to two ahead.
    if (i + 4 < end) __builtin_prefetch(snapshots[i + 4]);
    if (i + 2 < end) __builtin_prefetch(snapshots[i + 2]->gameObject_);
    if (c->parent_ == &transform_) c->gameObject_->RefreshActive();
  }
  snapshots.resize(base);
}

void GameObject::ActivateComponents() {
  World& w = World::current();
  // A hook may add components and reallocate the vector, which would break iterators; an index
  // stays valid and also reaches the additions.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      // Set before the call so that a nested activation from inside Awake does not run Awake
      // again.
      c->awoken_ = true;
      if (c->hooks_ & Hook::Awake) c->Awake();
    }
    // Awake may have disabled or destroyed the component, or deactivated the object, so the
    // conditions are read afresh. The activeAndEnabled_ test avoids a second OnEnable if Awake
    // already caused one.
    if (c->enabled_ && !c->activeAndEnabled_ && activeInHierarchy_ && !c->destroyed_) {
      c->activeAndEnabled_ = true;
      // A component that has started is not queued again, so Start is not repeated when the object
      // is switched back on.
      if (!c->started_) w.QueueStart(c);
      w.RefreshRunnable(c);
      if (c->hooks_ & Hook::OnEnable) c->OnEnable();
    }
  }
}

void GameObject::DeactivateComponents() {
  World& w = World::current();
  for (size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->activeAndEnabled_) {
      c->activeAndEnabled_ = false;
      w.RefreshRunnable(c);
      if (c->hooks_ & Hook::OnDisable) c->OnDisable();
    }
    // Outside the test above because a disabled component can still own running routines, which
    // setEnabled leaves alone.
    RoutineScheduler::current().StopAll(c);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c, uint32_t hooks) {
  World& w = World::current();
  // The pointer remains usable after the move below, as components_ then owns the same component.
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->hooks_ = hooks;
  raw->sequence_ = w.NextSequence();
  components_.push_back(std::move(c));
  w.Register(raw);
  if (!activeInHierarchy_) return;  // Awake waits for the first activation
  raw->awoken_ = true;
  if (hooks & Hook::Awake) raw->Awake();
  // Repeats the checks after Awake, as ActivateComponents does, because that hook can change any
  // of these flags.
  if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_ && !raw->activeAndEnabled_) {
    raw->activeAndEnabled_ = true;
    w.QueueStart(raw);
    w.RefreshRunnable(raw);
    if (hooks & Hook::OnEnable) raw->OnEnable();
  }
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* best = nullptr;
  std::vector<GameObject*> stack(World::current().roots().rbegin(), World::current().roots().rend());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->activeInHierarchy_) continue;
    // Tree order need not match creation order, so the search covers the active tree and keeps the
    // lowest sequence_: matches numbered 9 and 4 yield 4.
    if (g->name_ == name && (!best || g->sequence_ < best->sequence_)) best = g;
    for (auto it = g->transform_.children_.rbegin(); it != g->transform_.children_.rend(); ++it)
      stack.push_back((*it)->gameObject_);
  }
  return best;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  const auto* list = World::current().Tagged(tag);
  if (!list) return nullptr;
  for (GameObject* g : *list)
    if (g->activeInHierarchy_) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
  out.clear();
  ForEachWithTag(tag, [&out](GameObject* g) { out.push_back(g); });
}

void GameObject::SendTriggerEnter(Collider& other) {
  // Delivery ends as soon as a handler deactivates the object, so later components do not receive
  // this contact.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if ((c->hooks_ & Hook::OnTriggerEnter) && !c->destroyed_) c->OnTriggerEnter(other);
  }
}

void GameObject::SendCollisionEnter(Collision& collision) {
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if ((c->hooks_ & Hook::OnCollisionEnter) && !c->destroyed_) c->OnCollisionEnter(collision);
  }
}

void GameObject::SendTriggerEnter2D(Collider2D& other) {
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if ((c->hooks_ & Hook::OnTriggerEnter2D) && !c->destroyed_) c->OnTriggerEnter2D(other);
  }
}

// A null object is ignored; otherwise World schedules the removal, so the pointer is not deleted
// here.
void Destroy(GameObject* obj, float delay) {
  if (obj) World::current().RequestDestroy(obj, delay);
}
void Destroy(Component* c, float delay) {
  if (c) World::current().RequestDestroy(c, delay);
}
void DestroyImmediate(GameObject* obj) {
  if (obj) World::current().DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Only whole roots survive a load; keeping a child keeps its root.
  obj->transform().root()->gameObject()->kept_ = true;
}

}  // namespace gs
