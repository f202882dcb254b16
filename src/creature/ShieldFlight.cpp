/*
 * Computes the object's local pose from its age since it was enabled, with the position stored in
 * Awake as home.
 */
#include "creature/ShieldFlight.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"

namespace gs {

void ShieldFlight::Awake() { home_ = transform().localPosition(); }

void ShieldFlight::OnEnable() {
  age_ = 0;
  transform().SetLocalPosition(home_);
}

void ShieldFlight::Update() {
  age_ += Time::deltaTime();
  // With duration 4 this is 0 at the start, 1 at 2 s and about 0 again from 4 s on.
  const float out = std::sin(Mathf::PI * Mathf::Clamp01(age_ / duration));
  transform().SetLocalPosition(home_ + Vector3{0, 0, reach * out});
  transform().SetLocalRotation(Quaternion::Euler(0, age_ * spinDegreesPerSecond, 0));
}

}  // namespace gs
