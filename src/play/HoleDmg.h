#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// Hurts creatures that run into it (a meteor's crater): environmental damage, the kind
// that can kill them.
class HoleDmg : public Component {
 public:
  int Damage = 50;

  void OnCollisionEnter(Collision& collision) override;
};

}  // namespace gs
