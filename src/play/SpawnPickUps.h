#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// On a building that may drop a pickup when it collapses. Only the drop call exists so
// far; the weighted drop table and the pickups themselves come with the pickups, and until
// then no building carries one. Virtual so that a stand-in can take the call.
class SpawnPickUps : public Component {
 public:
  virtual void SpawnPickableItem();
};

}  // namespace gs
