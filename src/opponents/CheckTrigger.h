#pragma once
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace gs {

class Animator;
class AudioSource;
class Rigidbody;

// A tank's attack volume, a child of the tank's main body; it owns the tank's death. Only
// the death exists so far (the attack rules come with the roaming tanks): the tank stops
// being solid and hurtable, explodes, and is switched off once the explosion has played,
// since there is no wreck model or death animation to leave behind yet.
class CheckTrigger : public Component {
 public:
  Handle<Rigidbody> _rb;
  Handle<Animator> _ac;
  Handle<Transform> _mainParent;
  Handle<AudioSource> _as;
  bool _isdead = false;
  float wreckTime = 1.2f;  // seconds from the explosion until the tank is switched off

  void Start() override;
  void Death();

 private:
  Routine RemoveCo();
  GameObject* body() const;
};

}  // namespace gs
