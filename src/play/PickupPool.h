#pragma once
#include "platform/math/Vector3.h"
#include "platform/object/Prefabs.h"

namespace gs {

class GameObject;

// The pickups buildings drop, kept per prefab: one that was collected or timed out (switched
// off) is placed and switched on again for the next drop of its kind, so drops neither build
// a new object tree in the middle of play nor leave switched-off ones behind for the rest of
// the level. A fresh pickup is made only when every one of that kind is still out.
class PickupPool {
 public:
  static GameObject* Spawn(const PrefabRef& prefab, Vector3 at);
  // Pickups of that prefab made so far (in use or waiting).
  static int made(const PrefabRef& prefab);
};

}  // namespace gs
