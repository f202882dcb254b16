#pragma once
#include <cstddef>
#include <vector>

#include "engine/hub/EngineSystem.h"

namespace gs {

class App;
class Animator;

// Evaluates every active, enabled Animator once a frame after LateUpdate, in creation
// order; animation events and state callbacks run there.
class AnimationSystem : public EngineSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static AnimationSystem* current() { return current_; }

  void AfterLateUpdate() override;
  size_t animatorCount() const;

  void Add(Animator* a);
  void Remove(Animator* a);

 private:
  std::vector<Animator*> animators_;  // by creation order; removed entries are null until compacted
  bool iterating_ = false;
  bool dirty_ = false;
  static AnimationSystem* current_;
};

// Adds the animation system to the app (once) and registers the animators already active.
AnimationSystem& InstallAnimation(App& app);

}  // namespace gs
