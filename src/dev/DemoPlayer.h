#pragma once
#include "engine/object/Component.h"

namespace gs {

class Rigidbody;

// The demo's walker: "Horizontal" and "Vertical" (keyboard, gamepad, on-screen stick)
// walk it over the street, turning to face where it goes. It is a kinematic body, so it
// shoves the demo's crates out of its way.
class DemoPlayer : public Component {
 public:
  float speed = 12.0f;      // metres a second at full deflection
  float turnSpeed = 540.0f; // degrees a second
  float halfWidth = 40.0f;  // how far it may stray from the middle of the street
  float minZ = -40.0f, maxZ = 130.0f;

  void Awake() override;
  void FixedUpdate() override;

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace gs
