#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Hurts creatures that run into it (a meteor's crater): environmental damage, the kind
// that can kill them. A crater is a trigger, so it hurts without tripping anyone up.
class HoleDmg : public Component {
 public:
  int Damage = 50;

  void OnCollisionEnter(Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Hurt(GameObject* other);
};

}  // namespace gs
