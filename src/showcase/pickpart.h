#pragma once
#include "engine/object/Component.h"

namespace gs {

class Collider;

// A rotating pickup in the combat demo: gives the robot spare parts and/or a weapon.
class pickpart : public Component {
 public:
  int head = 0, arms = 0, body = 0, legs = 0;  // variant + 1 to give, 0 for none
  int weapon = 0;                              // weapon to give, 0 for none

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  bool taken() const { return taken_; }
  static constexpr float kWeaponLingerSeconds = 0.5f;

 private:
  bool taken_ = false;
};

}  // namespace gs
