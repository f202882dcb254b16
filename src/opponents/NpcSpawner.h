#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Fills the streets with pooled civilians shortly after the play scene starts, then sends
// a fresh group of five every 6 to 7 s while more than a minute of level time is left and
// every 4 to 6 s in the last minute, until the countdown stops.
class NpcSpawner : public Component {
 public:
  std::vector<Handle<GameObject>> SpawnPoints;

  void Start() override;
  Routine Spawn();

  // The three kinds of batch: the first population, the slow waves, the last-minute ones.
  enum class Phase { Initial, Slow, Fast };
  // One group of five, one civilian of each kind, in the table's order.
  void SpawnGroup(Phase phase);

 private:
  GameObject* Point(int index) const;
  bool Usable();
  bool warned_ = false;
};

}  // namespace gs
