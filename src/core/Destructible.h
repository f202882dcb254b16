#pragma once
#include "engine/object/GameObject.h"

namespace gs {

class xpAnimal;

// Anything with hit points as the hits see it: a creature's bite or shot (which pays the
// attacker's growing-fighter component) or the world's blows. health implements it; the
// creature's hit volumes and the opponents' guns find it without naming the play layer.
class Destructible : public Component {
 public:
  virtual void TakeDamage(int d, xpAnimal* xpAnimal) = 0;
  virtual void TakeDamageWithMeteor(int d) = 0;
};

}  // namespace gs
