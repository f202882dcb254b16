/*
 * Turns the two movement axes into a step over the ground, held inside the street's limits, and a
 * gradual turn towards it. Both go through the body found in Awake, or straight to the transform
 * without one.
 */
#include "dev/DemoPlayer.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace gs {

void DemoPlayer::Awake() { body_ = GetComponent<Rigidbody>(); }

void DemoPlayer::FixedUpdate() {
  Vector3 move{Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
  // Without this a diagonal of (1, 1) would walk about 1.41 times as fast; shorter inputs keep
  // their length, so a light push walks slowly.
  if (move.sqrMagnitude() > 1.0f) move = move.normalized();
  const float dt = Time::deltaTime();
  Transform& t = transform();
  Vector3 p = t.position() + move * (speed * dt);
  p.x = Mathf::Clamp(p.x, -halfWidth, halfWidth);
  p.z = Mathf::Clamp(p.z, minZ, maxZ);
  Quaternion r = t.rotation();
  // With next to no input the heading is kept, as a zero vector has no direction to turn to.
  if (move.sqrMagnitude() > 1e-4f) r = Quaternion::RotateTowards(r, Quaternion::LookRotation(move), turnSpeed * dt);
  if (body_) {
    body_->MovePosition(p);
    body_->MoveRotation(r);
  } else {
    t.SetPositionAndRotation(p, r);
  }
}

}  // namespace gs
