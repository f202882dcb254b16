#pragma once
#include "core/Destructible.h"
#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class Image;
class xpAnimal;

// Hit points of anything that can be wrecked (and of the creatures). Creature damage counts
// toward the level objectives and pays the attacker; environmental damage counts nothing
// but is what kills creatures. When the points run out the object's tag decides what
// happens to it.
class health : public Destructible {
 public:
  Handle<GameObject> _CarMainParent;  // a car's root, removed instead of this object
  int _currenthealth = 1;
  int _totalhealth = 1;  // also what the object pays in experience
  Handle<Image> _fillbar;

  // The object holding `_fillbar`: hidden while the object is unhurt, so the city's
  // hundreds of bars cost nothing until they mean something.
  Handle<GameObject> barHolder;

  // Raised with the animator each time a destruction fires an objective text's "PopUp".
  static Event<Animator*> popUpFired;
  // Raised when a creature's hit leaves the object standing (the scene shakes it).
  static Event<health*> hurt;

  void Start() override;
  void OnCollisionEnter(Collision& collision) override;

  void TakeDamage(int d, xpAnimal* xpAnimal) override;
  void TakeDamageWithMeteor(int d) override;
  void UpdateUI();
  void HeliDeathCo();

  int bonus() const { return bonusXP; }

  // The stored mode is level mode (destructions are counted only there).
  static bool LevelMode();

 private:
  void Collapse();
  void Fall();
  void KillTank();

  int bonusXP = 0;
  bool crashed_ = false;  // a helicopter ends once, however many contacts its last step had
};

}  // namespace gs
