#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"

namespace gs {

// Clones of one template made up front and handed out in turn, each switched off again
// after its lifetime, so effects fired every frame (laser beams, sparks) allocate nothing.
class EffectRing {
 public:
  // Makes `count` inactive clones of `prefab` (none when the prefab is empty or unknown).
  void Fill(const PrefabRef& prefab, int count);
  // The next clone, placed, length-scaled along its local z, switched on (a particle
  // burst on it plays afresh) and due off after `lifetime` seconds of scaled time.
  GameObject* Spawn(Vector3 position, Quaternion rotation, float zScale, float lifetime);
  // Switches off the clones whose time is up.
  void Tick(float dt);
  int size() const { return static_cast<int>(slots_.size()); }
  int activeCount() const;

 private:
  struct Slot {
    Handle<GameObject> object;
    float left = 0;
  };
  std::vector<Slot> slots_;
  size_t next_ = 0;
};

}  // namespace gs
