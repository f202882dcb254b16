/*
 * Turns the model about the world's vertical axis and sets its local height from a wrapped phase,
 * both advanced by frame time.
 */
#include "play/PickupSpin.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace gs {

void PickupSpin::OnEnable() {
  phase_ = 0;
  transform().SetLocalRotation(Quaternion::identity());
}

void PickupSpin::Update() {
  const float dt = Time::deltaTime();
  transform().Rotate({0, degreesPerSecond * dt, 0}, Space::World);
  phase_ = std::fmod(phase_ + dt / bobPeriod, 1.0f);
  Vector3 p = transform().localPosition();
  // 1 + sin runs from 0 to 2, so a bobHeight of 0.25 moves the local height between 0 and 0.5.
  p.y = bobHeight * (1.0f + std::sin(phase_ * 6.2831853f));
  transform().SetLocalPosition(p);
}

}  // namespace gs
