#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Rigidbody;

// A wandering walker (the civilians and the roaming tanks): constant speed straight ahead,
// a new random heading every 1 to 2.5 s.
class npcController : public Component {
 public:
  Handle<Rigidbody> _rb;
  float _playerSpeed = 2;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

  Routine changeDirection();

 private:
  bool started_ = false;
};

}  // namespace gs
