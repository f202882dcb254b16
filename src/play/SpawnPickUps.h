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

  virtual void SpawnPickableItem();
  void instantiateItem(int index);

  int lastDraw() const { return spawnNum; }
  // Offset of a dropped pickup from the building, in world axes.
  static constexpr float kDropOffset = 10;

 private:
  int spawnNum = 0;
  int T_pr = 0;
};

}  // namespace gs
