/*
 * Tracks the live objects, calls component hooks phase by phase and tears objects down. Components
 * sit in one list per update hook; leaving a list or a tag bucket can leave an empty slot, and
 * Compact or Tidy closes the gaps later. Destruction is requested into a queue, optionally after a
 * delay, and carried out by ProcessDestroyQueue through DestroyNow. RunDelayedDestroys only feeds
 * that queue, so it has to come first for a due object to go in the same frame.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

World* World::current_ = nullptr;

// Worlds nest: the destructor makes the previous one current again, so they must end in reverse
// order of creation.
World::World() : previous_(current_) {
  current_ = this;
  // Room for what play destroys at once (a collapsing block, a burst of wreckage), so a busy
  // frame does not grow these lists.
  destroyQueue_.reserve(kDestroyRoom);
  destroyBatch_.reserve(kDestroyRoom);
  delayed_.reserve(kDestroyRoom);
}

World::~World() {
  DestroyAll();
  current_ = previous_;
}

void World::AddRoot(GameObject* go) {
  if (go->isRoot_) return;
  go->isRoot_ = true;
  roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
  if (!go->isRoot_) return;
  go->isRoot_ = false;
  // Teardown goes from the last root back, so look from that end.
  auto it = std::find(roots_.rbegin(), roots_.rend(), go);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void World::Register(GameObject*) { ++objectCount_; }

void World::Unregister(GameObject* go) {
  --objectCount_;
  RemoveFromTag(go, go->tag_);
}

void World::AddToTag(GameObject* go) {
  if (go->tag_ == "Untagged") return;
  auto it = tags_.find(std::string_view(go->tag_));
  if (it == tags_.end()) it = tags_.emplace(go->tag_, TagBucket{}).first;
  TagBucket& b = it->second;
  if (!b.objects.empty() && b.objects.back() && b.objects.back()->sequence_ > go->sequence_) b.sorted = false;
  go->tagSlot_ = static_cast<int32_t>(b.objects.size());
  b.objects.push_back(go);
  b.version = ++tagVersion_;
}

void World::RemoveFromTag(GameObject* go, const std::string& tag) {
  if (go->tagSlot_ < 0) return;
  auto it = tags_.find(std::string_view(tag));
  if (it == tags_.end()) return;
  TagBucket& b = it->second;
  const size_t slot = static_cast<size_t>(go->tagSlot_);
  go->tagSlot_ = -1;
  b.version = ++tagVersion_;
  if (slot >= b.objects.size() || b.objects[slot] != go) return;
  if (slot + 1 == b.objects.size()) {
    b.objects.pop_back();
  } else {
    b.objects[slot] = nullptr;
    ++b.holes;
  }
  // With 33 slots, 17 holes trigger a tidy (34 > 33); with 34 slots they do not. The floor of 16
  // spares small buckets.
  if (b.holes > 16 && b.holes * 2 > b.objects.size()) Tidy(b);
}

void World::Tidy(TagBucket& b) {
  if (b.holes > 0) std::erase(b.objects, nullptr);
  b.holes = 0;
  if (!b.sorted) {
    std::sort(b.objects.begin(), b.objects.end(),
              [](GameObject* x, GameObject* y) { return x->sequence_ < y->sequence_; });
    b.sorted = true;
  }
  for (size_t i = 0; i < b.objects.size(); ++i) b.objects[i]->tagSlot_ = static_cast<int32_t>(i);
}

// Expects go->tag_ to hold the new tag already, since AddToTag files the object under it.
void World::TagChanged(GameObject* go, const std::string& oldTag) {
  RemoveFromTag(go, oldTag);
  AddToTag(go);
}

uint64_t World::tagVersion(std::string_view tag) const {
  auto it = tags_.find(tag);
  // A bucket's version is never 0, as the first change gives 1; an emptied bucket stays in the map
  // and keeps its number.
  return it == tags_.end() ? 0 : it->second.version;
}

// The pointer is to the live bucket, so creating, destroying or retagging objects while walking it
// can move or empty its entries.
const std::vector<GameObject*>* World::Tagged(std::string_view tag) {
  auto it = tags_.find(tag);
  if (it == tags_.end()) return nullptr;
  TagBucket& b = it->second;
  if (b.holes > 0 || !b.sorted) Tidy(b);
  return &b.objects;
}

void World::Register(Component* c) {
  ++componentCount_;
  const uint32_t bits[ListCount] = {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate};
  for (int l = 0; l < ListCount; ++l) {
    if (c->hooks_ & bits[l]) {
      c->listIndex_[l] = static_cast<int32_t>(lists_[l].size());
      lists_[l].push_back(c);
    }
  }
}

void World::Unregister(Component* c) {
  --componentCount_;
  for (int l = 0; l < ListCount; ++l) {
    if (c->listIndex_[l] >= 0) {
      // Emptied, not erased: a phase loop may be walking this list by index, and the other
      // components' listIndex_ values stay right.
      lists_[l][static_cast<size_t>(c->listIndex_[l])] = nullptr;
      c->listIndex_[l] = -1;
      listsDirty_ = true;
    }
  }
}

// Keeps the run order. Must not run inside a phase loop, which holds on to the list's earlier
// length.
void World::Compact() {
  if (!listsDirty_) return;
  for (int l = 0; l < ListCount; ++l) {
    auto& list = lists_[l];
    size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->listIndex_[l] = static_cast<int32_t>(out);
      list[out++] = c;
    }
    list.resize(out);
  }
  listsDirty_ = false;
}

void World::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

// The phase loops test this one flag, so a change to activeAndEnabled_ or started_ reaches them
// only after this call.
void World::RefreshRunnable(Component* c) { c->runnable_ = c->activeAndEnabled_ && c->started_ && !c->destroyed_; }

void World::RunFixedUpdate() {
  auto& l = lists_[Fixed];
  // The length is fixed up front, so a component registered during the pass waits for the next
  // one; indexing survives the list reallocating.
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->runnable_) c->FixedUpdate();
}

void World::RunStarts() {
  // Components readied by a Start run their own Start in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c) continue;
    c->startQueued_ = false;
    // An inactive component is dropped here; with startQueued_ cleared, QueueStart will take it
    // again later.
    if (c->started_ || !c->activeAndEnabled_ || c->destroyed_) continue;
    c->started_ = true;
    RefreshRunnable(c);
    if (c->hooks_ & Hook::Start) c->Start();
  }
  startQueue_.clear();
}

void World::RunUpdate() {
  auto& l = lists_[Update];
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->runnable_) c->Update();
}

void World::RunLateUpdate() {
  auto& l = lists_[Late];
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->runnable_) c->LateUpdate();
}

void World::AddInvoke(Component* c, std::function<void()> fn, float seconds) {
  ++c->invokeCount_;
  invokes_.push_back({c, std::move(fn), Time::state().time + seconds, Time::state().frameCount});
}

void World::CancelInvokes(Component* c) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [c](const Invocation& i) { return i.owner.get() == c; }),
                 invokes_.end());
  c->invokeCount_ = 0;
}

void World::RunInvokes() {
  if (invokes_.empty()) return;
  const TimeState& t = Time::state();
  // Due calls move, in order, to a kept list; the rest close up in order: no scratch memory.
  size_t kept = 0;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    Invocation& inv = invokes_[i];
    // The frame test holds even a zero delay back to a later frame. The tolerance absorbs
    // rounding: a call due at 2.0 may run at 1.999995.
    if (t.frameCount > inv.frame && t.time + 1e-5 >= inv.time) {
      dueInvokes_.push_back(std::move(inv));
    } else {
      if (kept != i) invokes_[kept] = std::move(inv);
      ++kept;
    }
  }
  invokes_.erase(invokes_.begin() + static_cast<long>(kept), invokes_.end());
  for (Invocation& i : dueInvokes_) {
    Component* c = i.owner.get();
    if (!c || c->destroyed_) continue;
    --c->invokeCount_;
    i.fn();
  }
  dueInvokes_.clear();
}

void World::RequestDestroy(Object* o, float delay) {
  if (delay > 0.0f) {
    // destroyRequested_ stays false while the delay runs; the handle reads as empty if the object
    // goes earlier.
    delayed_.push_back({o, Time::state().time + delay});
    return;
  }
  if (o->destroyRequested_) return;
  o->destroyRequested_ = true;
  destroyQueue_.push_back(o);
}

void World::RunDelayedDestroys() {
  if (delayed_.empty()) return;
  const double now = Time::state().time + 1e-5;
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].time <= now) {
      if (Object* o = delayed_[i].target.get()) RequestDestroy(o, 0.0f);
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void World::ProcessDestroyQueue() {
  // Destroys requested by OnDestroy handlers join the queue and run in the next batch; the
  // two lists trade places and keep their memory.
  if (destroying_) return;
  // An OnDestroy handler that calls back in returns at once, so the batch being walked is not
  // swapped away.
  destroying_ = true;
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    for (auto& h : destroyBatch_) {
      Object* o = h.get();
      // An earlier entry may have taken this one with it, as a parent does its children.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyNow(c);
    }
    destroyBatch_.clear();
  }
  destroying_ = false;
  Compact();
}

void World::DestroyNow(GameObject* go) {
  if (go->destroyed_) return;
  go->destroyed_ = true;
  go->RefreshActive();  // OnDisable and routine stop for the whole subtree
  auto& children = go->transform_.children_;
  // A child leaves children_ by detaching itself, which ends the loop. Children go before this
  // object's own OnDestroy runs.
  while (!children.empty()) {
    // A big scene outgrows the caches: fetch the next siblings while this one goes.
    const size_t n = children.size();
    if (n > 4) __builtin_prefetch(children[n - 5]);
    // children[n - 3] was itself prefetched two siblings ago: index 5 is fetched with 10 left and
    // read here with 8 left.
    if (n > 2) __builtin_prefetch(children[n - 3]->gameObject_);
    DestroyNow(children.back()->gameObject_);
  }
  // This pass runs the handlers while the sibling components still exist; the size is read each
  // time because a handler may add one.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->destroyed_) continue;
    if (c->awoken_ && (c->hooks_ & Hook::OnDestroy)) c->OnDestroy();
  }
  // Comes after the handlers, so routines and invokes they start are stopped too.
  for (auto& c : go->components_) {
    RoutineScheduler::current().StopAll(c.get());
    if (c->invokeCount_) CancelInvokes(c.get());
    if (!c->destroyed_) {
      c->destroyed_ = true;
      Unregister(c.get());
    }
  }
  if (go->transform_.parent_)
    go->transform_.DetachFromParent();
  else
    RemoveRoot(go);
  if (go == prefabHolder_) prefabHolder_ = nullptr;
  Unregister(go);
  delete go;
}

void World::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  if (c->activeAndEnabled_) {
    c->activeAndEnabled_ = false;
    RefreshRunnable(c);
    if (c->hooks_ & Hook::OnDisable) c->OnDisable();
  }
  RoutineScheduler::current().StopAll(c);
  if (c->invokeCount_) CancelInvokes(c);
  if (c->awoken_ && (c->hooks_ & Hook::OnDestroy)) c->OnDestroy();
  c->destroyed_ = true;
  Unregister(c);
  auto& comps = c->gameObject_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void World::DestroySceneObjects(GameObject* spare) {
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (!r->kept_ && r != spare && r != prefabHolder_) doomed.push_back(r);
  for (GameObject* r : doomed) DestroyNow(r);
  Compact();
}

// Takes kept roots and the prefab holder too. The queues are cleared afterwards, since teardown
// handlers may still add to them.
void World::DestroyAll() {
  while (!roots_.empty()) DestroyNow(roots_.back());
  destroyQueue_.clear();
  delayed_.clear();
  invokes_.clear();
  startQueue_.clear();
  Compact();
}

GameObject* World::prefabHolder() {
  if (!prefabHolder_) {
    Transform* saved = buildParent_;
    // With no build parent the holder becomes a root of its own, not part of the tree being built;
    // kept_ marks it to outlast scene loads.
    buildParent_ = nullptr;
    prefabHolder_ = GameObject::Create("[prefab build]", nullptr, false);
    prefabHolder_->kept_ = true;
    buildParent_ = saved;
  }
  return prefabHolder_;
}

}  // namespace gs
