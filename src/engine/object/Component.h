#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/loop/Routine.h"
#include "engine/object/ComponentAllocator.h"
#include "engine/object/Object.h"

namespace gs {

class GameObject;
class Transform;
class Collider;
class Collision;
class Collider2D;

// Bits for the hooks a component type overrides; only those are dispatched.
namespace Hook {
enum : uint32_t {
  Awake = 1u << 0,
  OnEnable = 1u << 1,
  Start = 1u << 2,
  FixedUpdate = 1u << 3,
  Update = 1u << 4,
  LateUpdate = 1u << 5,
  OnDisable = 1u << 6,
  OnDestroy = 1u << 7,
  OnTriggerEnter = 1u << 8,
  OnCollisionEnter = 1u << 9,
  OnTriggerEnter2D = 1u << 10,
};
}

// Behaviour attached to a GameObject. Override the hooks you need (they must be public);
// the engine calls them with the lifecycle of the object (see docs/engine/object.md).
class Component : public Object {
 public:
  ~Component() override;
  static void* operator new(std::size_t size) { return ComponentAllocator::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { ComponentAllocator::Free(p, size); }

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs the routine up to its first co_await at once. Refused (logged, empty token) while
  // the object is inactive. Routines stop when the object is deactivated or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();
  int runningRoutineCount() const { return static_cast<int>(routineCount_); }

  // Calls fn after `seconds` of scaled time, unless the component is destroyed first.
  void Invoke(std::function<void()> fn, float seconds);
  void CancelInvoke();
  bool IsInvoking() const { return invokeCount_ > 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

  uint32_t hooks() const { return hooks_; }

  // Which engine component this is, for systems that pick theirs out of an object's
  // components without a cast.
  enum class EngineKind : uint8_t { Other, Collider, Rigidbody };
  EngineKind engineKind() const { return engineKind_; }
  uint64_t creationOrder() const { return sequence_; }

 protected:
  EngineKind engineKind_ = EngineKind::Other;

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  // Hot flag first: it shares a cache line with the vtable pointer the dispatch loads anyway.
  bool runnable_ = false;  // started and active: eligible for per-frame dispatch
  GameObject* gameObject_ = nullptr;
  uint32_t hooks_ = 0;
  uint64_t sequence_ = 0;
  uint32_t routineCount_ = 0;
  int32_t firstRoutine_ = -1;  // scheduler slot of one of its routines (they are linked)
  uint32_t invokeCount_ = 0;
  int32_t listIndex_[3] = {-1, -1, -1};  // position in the fixed/update/late dispatch lists
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

template <class T>
constexpr uint32_t HookMaskOf() {
  static_assert(std::is_base_of_v<Component, T>);
  uint32_t m = 0;
#define GS_HOOK_BIT(name) \
  if constexpr (!std::is_same_v<decltype(&T::name), decltype(&Component::name)>) m |= Hook::name;
  GS_HOOK_BIT(Awake)
  GS_HOOK_BIT(OnEnable)
  GS_HOOK_BIT(Start)
  GS_HOOK_BIT(FixedUpdate)
  GS_HOOK_BIT(Update)
  GS_HOOK_BIT(LateUpdate)
  GS_HOOK_BIT(OnDisable)
  GS_HOOK_BIT(OnDestroy)
  GS_HOOK_BIT(OnTriggerEnter)
  GS_HOOK_BIT(OnCollisionEnter)
  GS_HOOK_BIT(OnTriggerEnter2D)
#undef GS_HOOK_BIT
  return m;
}

}  // namespace gs
