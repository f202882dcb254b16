/*
 * Keeps a list of enabled animators in creation order and evaluates them once per pass. Evaluation
 * runs callbacks that can enable, disable or destroy animators, so changes made meanwhile only
 * append or blank entries, and the list is compacted and sorted afterwards.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/hub/App.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

AnimationSystem* AnimationSystem::current_ = nullptr;

AnimationSystem::AnimationSystem() { current_ = this; }

AnimationSystem::~AnimationSystem() {
  // Animators may outlive the system; clearing the flag stops them from trying to unregister
  // later.
  for (Animator* a : animators_)
    if (a) a->registered_ = false;
  if (current_ == this) current_ = nullptr;
}

size_t AnimationSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::Add(Animator* a) {
  if (a->registered_) return;
  a->registered_ = true;
  if (iterating_) {
    // Not evaluated before the next frame; appended and sorted after this pass.
    animators_.push_back(a);
    dirty_ = true;
    return;
  }
  // Animators are enabled in any order; keep the list in creation order.
  auto at = std::upper_bound(animators_.begin(), animators_.end(), a,
                             [](Animator* x, Animator* y) { return x->creationOrder() < y->creationOrder(); });
  animators_.insert(at, a);
}

void AnimationSystem::Remove(Animator* a) {
  if (!a->registered_) return;
  a->registered_ = false;
  auto it = std::find(animators_.begin(), animators_.end(), a);
  if (it == animators_.end()) return;
  // Blanking keeps the indices of the running pass valid.
  if (iterating_) {
    *it = nullptr;
    dirty_ = true;
  } else {
    animators_.erase(it);
  }
}

void AnimationSystem::AfterLateUpdate() {
  iterating_ = true;
  // Fixed before the loop, so animators added by callbacks wait. Access is by index because an
  // append can move the storage.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->Evaluate(a->useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  iterating_ = false;
  if (dirty_) {
    // Blanks must go before sorting, as the comparison dereferences both entries.
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    std::stable_sort(animators_.begin(), animators_.end(),
                     [](Animator* x, Animator* y) { return x->creationOrder() < y->creationOrder(); });
    dirty_ = false;
  }
}

AnimationSystem& InstallAnimation(App& app) {
  if (AnimationSystem* s = app.GetSystem<AnimationSystem>()) return *s;
  AnimationSystem& s = app.AddSystem(std::make_unique<AnimationSystem>());
  // Animators enabled before the system existed found nothing to register with, so they are picked
  // up here.
  for (GameObject* root : app.world().roots())
    for (Animator* a : root->GetComponentsInChildren<Animator>())
      if (a->isActiveAndEnabled()) s.Add(a);
  return s;
}

}  // namespace gs
