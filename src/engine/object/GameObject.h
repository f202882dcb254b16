#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentAllocator.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace gs {

// A node of the scene: name, tag, layer, activity, a Transform and components.
class GameObject : public Object {
 public:
  // Created under `parent`; with none, at the root (or under the scene being built).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);
  ~GameObject() override;
  // From the component slabs, like components: a scene's objects sit together in build order,
  // and tearing it down frees them without the heap merging free blocks all the way.
  static void* operator new(std::size_t size) { return ComponentAllocator::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { ComponentAllocator::Free(p, size); }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) {
    const int clamped = l < 0 ? 0 : (l > 31 ? 31 : l);
    if (clamped == layer_) return;
    layer_ = clamped;
    transform_.LogChange();  // physics moves its colliders to the new layer
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Awake on first activation; OnEnable/OnDisable on every change; nothing if unchanged.
  void SetActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HookMaskOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Calls fn(T*) for each live component of type T, in order, without building a list.
  template <class T, class Fn>
  void ForEachComponent(Fn&& fn) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->destroyed_) fn(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // First active object with this name / tag, in creation order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The same into the caller's buffer (replacing its contents), which keeps its memory.
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
  // Calls fn(GameObject*) for each active object with the tag, in creation order, without
  // a list. The callback must not create, destroy or retag objects.
  template <class Fn>
  static void ForEachWithTag(std::string_view tag, Fn&& fn);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);

  // Contact delivery: every component of this object that overrides the hook gets it.
  void SendTriggerEnter(Collider& other);
  void SendCollisionEnter(Collision& collision);
  void SendTriggerEnter2D(Collider2D& other);

  bool keptAcrossLoads() const { return kept_; }
  const std::string& prefabName() const { return prefabName_; }
  uint64_t creationOrder() const { return sequence_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend GameObject* InstantiateByName(const std::string&, Vector3, Quaternion, Transform*);
  friend void DontDestroyOnLoad(GameObject*);
  GameObject(std::string name, bool active);

  void Attach(std::unique_ptr<Component> c, uint32_t hooks);
  void OnParentChanged();
  void RefreshActive();
  void ActivateComponents();
  void DeactivateComponents();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  // The fields every walk of the tree reads come first, next to the transform's links, so
  // a walk touches as few cache lines per object as it can.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool kept_ = false;
  bool destroyed_ = false;
  bool isRoot_ = false;    // in the world's root list
  int layer_ = 0;
  int32_t tagSlot_ = -1;   // place in its tag's bucket
  uint64_t sequence_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{this};
  std::string name_;
  std::string tag_ = "Untagged";
  std::string prefabName_;
};

// Deferred to the end of the frame, or after `delay` seconds of scaled time.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
// Immediately, with OnDisable/OnDestroy. For builders and tests, not for gameplay code.
void DestroyImmediate(GameObject* obj);
void DontDestroyOnLoad(GameObject* obj);
// Switches the object on or off if it still exists (scene wiring holds many such handles).
inline void SetActive(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace gs

#include "engine/object/World.h"

namespace gs {
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : World::current().roots()) {
    std::vector<T*> found = root->GetComponentsInChildren<T>(includeInactive);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}
template <class Fn>
void GameObject::ForEachWithTag(std::string_view tag, Fn&& fn) {
  if (const auto* list = World::current().Tagged(tag))
    for (GameObject* g : *list)
      if (g->activeInHierarchy_) fn(g);
}
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
}  // namespace gs
