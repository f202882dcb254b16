#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Rigidbody;

// A helicopter's flight: while `_rotateSpeed` is set it flies forward at `_moveSpeed` and
// turns by `_rotateSpeed` degrees per 1/60 s, so it circles; with both at 0 it hovers.
// Switched off when the helicopter is shot down, so it falls. (The guns come with the
// military units.)
class HeliController : public Component {
 public:
  float _moveSpeed = 0;
  float _rotateSpeed = 0;
  Handle<Rigidbody> _rb;
  // `_rotateSpeed` is degrees per frame at this many frames a second.
  static constexpr float kAuthoredFrameRate = 60;

  void LateUpdate() override;
};

}  // namespace gs
