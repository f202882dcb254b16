#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Switches its object off `deathtimer` seconds after each time it is switched on: pickups
// and effects that vanish by themselves.
class destroyMe : public Component {
 public:
  float deathtimer = 10;

  void OnEnable() override;
  Routine TurnoFF();
};

}  // namespace gs
