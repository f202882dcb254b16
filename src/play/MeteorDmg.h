#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/Physics.h"

namespace gs {

class MeteorController;

// On the falling rock: whatever it hits first sets off the blast, a sphere swept along the
// rock's heading that deals environmental damage to every collider it touches.
class MeteorDmg : public Component {
 public:
  float sphereRadius = 6;
  float maxDistance = 4;
  uint32_t layerMask = Layers::kAll;
  Handle<MeteorController> MController;
  int meteorDmg = 50;

  MeteorDmg() { hits_.reserve(kHitRoom); }

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(Collision& collision) override;

  void UpdateRayCast();

  Vector3 lastOrigin() const { return origin; }
  Vector3 lastDirection() const { return direction; }

 private:
  Vector3 origin;
  Vector3 direction;
  // Kept for the rock's strikes, with room from the start: a blast meets a handful of
  // colliders, and a strike must not allocate in the middle of play.
  static constexpr size_t kHitRoom = 32;
  std::vector<RaycastHit> hits_;
  float CurrrentHitDistance = 0;
  bool struck_ = false;
};

}  // namespace gs
