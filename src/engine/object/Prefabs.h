#pragma once
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gs {

class GameObject;
class Transform;

// Named factories that scene builders register; components hold a PrefabRef where an
// editor would hold a prefab asset.
struct PrefabRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const PrefabRef&) const = default;
};

class Prefabs {
 public:
  using Factory = std::function<GameObject*()>;
  // The factory builds one object tree (created without a parent) and returns its root.
  static void Register(const std::string& name, Factory factory);
  static bool Has(const std::string& name);
  static void Clear();
};

// A clone is placed, parented and then activated, so its Awake and OnEnable run inside
// Instantiate with the final pose. Unknown names log an error and return nullptr.
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
// Another copy of an object that came from a prefab.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* InstantiateByName(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent);

}  // namespace gs
