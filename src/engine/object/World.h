#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Component;
class Transform;

// Every live object of one App, and the per-frame dispatch of component hooks.
class World {
 public:
  World();
  ~World();
  static World& current() { return *current_; }

  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objectCount_; }
  size_t componentCount() const { return componentCount_; }

  // Frame-loop phases, called by the App in order.
  void RunFixedUpdate();
  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();
  void RunInvokes();
  void RunDelayedDestroys();
  void ProcessDestroyQueue();

  void RequestDestroy(Object* o, float delay);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  // Destroys every root not kept across loads (except `spare`).
  void DestroySceneObjects(GameObject* spare = nullptr);
  void DestroyAll();

  // While set, objects created without a parent go under this (a scene being built).
  Transform* buildParent() const { return buildParent_; }
  void setBuildParent(Transform* t) { buildParent_ = t; }
  // Inactive holder that prefab factories build clones under.
  GameObject* prefabHolder();

  void AddInvoke(Component* c, std::function<void()> fn, float seconds);
  void CancelInvokes(Component* c);

  // --- bookkeeping used by GameObject / Component --------------------------------------
  uint64_t NextSequence() { return ++sequence_; }
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  void Register(GameObject* go);
  void Unregister(GameObject* go);
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void RefreshRunnable(Component* c);
  void TagChanged(GameObject* go, const std::string& oldTag);
  // Every object with the tag, in creation order (active or not), or nullptr for a tag no
  // object ever had.
  const std::vector<GameObject*>* Tagged(std::string_view tag);
  // Bumped whenever an object joins or leaves a tag (created, destroyed or retagged): all
  // tags, or one.
  uint64_t tagVersion() const { return tagVersion_; }
  uint64_t tagVersion(std::string_view tag) const;

 private:
  enum List { Fixed, Update, Late, ListCount };
  void Compact();

  // Objects of one tag. Leaving is O(1): the slot is emptied (each object knows its slot)
  // and the holes are closed at the next lookup, or once they are half the bucket.
  struct TagBucket {
    std::vector<GameObject*> objects;
    size_t holes = 0;
    bool sorted = true;
    uint64_t version = 0;
  };
  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void AddToTag(GameObject* go);
  void RemoveFromTag(GameObject* go, const std::string& tag);
  static void Tidy(TagBucket& b);

  std::vector<GameObject*> roots_;
  std::vector<Component*> lists_[ListCount];
  bool listsDirty_ = false;
  std::vector<Handle<Component>> startQueue_;
  static constexpr size_t kDestroyRoom = 256;
  std::vector<Handle<Object>> destroyQueue_, destroyBatch_;
  bool destroying_ = false;
  struct Delayed {
    Handle<Object> target;
    double time;
  };
  std::vector<Delayed> delayed_;
  struct Invocation {
    Handle<Component> owner;
    std::function<void()> fn;
    double time;
    int64_t frame;
  };
  std::vector<Invocation> invokes_, dueInvokes_;
  std::unordered_map<std::string, TagBucket, TagHash, std::equal_to<>> tags_;
  uint64_t tagVersion_ = 0;
  Transform* buildParent_ = nullptr;
  GameObject* prefabHolder_ = nullptr;
  uint64_t sequence_ = 0;
  size_t objectCount_ = 0, componentCount_ = 0;
  World* previous_ = nullptr;
  static World* current_;
};

}  // namespace gs
