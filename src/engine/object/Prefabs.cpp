/*
 * Keeps a map from names to factories and turns a name into a placed, parented object. The
 * Instantiate overloads work out a name and pose for InstantiateByName, which runs the factory
 * under the world's inactive holder, poses the result there and then moves it to its real parent.
 * Registering a name again replaces its factory.
 */
#include "engine/object/Prefabs.h"

#include <map>

#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
std::map<std::string, Prefabs::Factory>& registry() {
  static std::map<std::string, Prefabs::Factory> r;
  return r;
}
}  // namespace

GS_RESET_STATICS(Prefabs) { registry().clear(); }

void Prefabs::Register(const std::string& name, Factory factory) { registry()[name] = std::move(factory); }
bool Prefabs::Has(const std::string& name) { return registry().count(name) > 0; }
void Prefabs::Clear() { registry().clear(); }

GameObject* InstantiateByName(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent) {
  auto it = registry().find(name);
  if (it == registry().end()) {
    Log::Error("Instantiate: no prefab named '" + name + "'");
    return nullptr;
  }
  World& w = World::current();
  // Put back even when the factory returns null, and used below as the default parent. A factory
  // that instantiates another prefab finds the holder here, so the inner clone stays inactive
  // under it.
  Transform* outer = w.buildParent();
  GameObject* holder = w.prefabHolder();
  w.setBuildParent(&holder->transform());
  GameObject* obj = it->second();
  w.setBuildParent(outer);
  if (!obj) return nullptr;
  obj->prefabName_ = name;
  // The holder sits at the origin, so local pose is world pose until reparenting.
  if (obj->transform().parent() != &holder->transform()) obj->transform().SetParent(&holder->transform(), false);
  obj->transform().SetLocalPosition(position);
  obj->transform().SetLocalRotation(rotation);
  Transform* target = parent ? parent : outer;
  if (target) {
    obj->transform().SetParent(target, true);
  } else {
    obj->transform().SetParent(nullptr, true);
  }
  return obj;
}

GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  return InstantiateByName(prefab.name, position, rotation, parent);
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  // The clone takes the parent's own world pose: under a parent at (3, 0, 0) it also starts at (3,
  // 0, 0).
  Vector3 p = parent ? parent->position() : Vector3::zero();
  Quaternion r = parent ? parent->rotation() : Quaternion::identity();
  return InstantiateByName(prefab.name, p, r, parent);
}

// Runs the factory again under the stored name; later changes to the original are not carried
// over.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original || original->prefabName().empty()) {
    Log::Error("Instantiate: object was not made from a prefab");
    return nullptr;
  }
  return InstantiateByName(original->prefabName(), position, rotation, parent);
}

}  // namespace gs
