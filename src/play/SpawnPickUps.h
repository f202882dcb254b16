#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "play/SpawnItems.h"

namespace gs {

// On a building that may drop a pickup when it collapses: a weighted draw from a shared
// table, whose last row stands for no drop. Virtual so that a stand-in can take the call.
class SpawnPickUps : public Component {
 public:
  std::shared_ptr<const SpawnItems> spawnItems;

  void Awake() override;
  virtual void SpawnPickableItem();
  void instantiateItem(int index);

  int lastDraw() const { return spawnNum; }
  // Height a dropped pickup falls from.
  static constexpr float kDropOffset = 10;
  // How far past the building's edge it lands.
  static constexpr float kBesideRubble = 3;
  // And at least this far from the creature, so it is seen before it is touched.
  static constexpr float kClearOfCreature = 4;
  // Where the next drop starts its fall (see the .cpp for why not the plain offset).
  Vector3 DropPoint() const;
  // Colliders a drop point's probe keeps room for (more than a street corner holds).
  static constexpr size_t kProbeRoom = 32;

 private:
  int spawnNum = 0;
  int T_pr = 0;
};

}  // namespace gs
