#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Prefabs.h"

namespace gs {

class GameObject;
class SpawnItems;

// The pickups buildings drop, kept per prefab: one that was collected or timed out (switched
// off) is placed and switched on again for the next drop of its kind, so drops neither build
// a new object tree in the middle of play nor leave switched-off ones behind for the rest of
// the level. A fresh pickup is made only when every one of that kind is still out.
class PickupPool {
 public:
  static GameObject* Spawn(const PrefabRef& prefab, Vector3 at);
  // A few of each kind the table can drop, made while the scene is built and kept switched
  // off, so the first drops of a kind in play build nothing either.
  static void Prepare(const SpawnItems& table);
  // Pickups of that prefab made so far (in use or waiting).
  static int made(const PrefabRef& prefab);
};

}  // namespace gs
