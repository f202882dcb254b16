/*
 * Turns two axis values into a point on an orbit round the follow target, then eases the rig there
 * and turns it to its aim through the base class's MoveTo and TurnTowards.
 */
#include "engine/camera/FreeLookCamera.h"

#include "engine/input/Input.h"

namespace gs {

// Blends the two neighbouring orbits: with the default rigs, 0.25 is halfway from bottom to
// middle, giving height 1.45 and radius 2.15.
FreeLookCamera::Orbit FreeLookCamera::CurrentOrbit() const {
  float y = Mathf::Clamp01(yAxisValue);
  const Orbit& lo = y < 0.5f ? bottomRig : middleRig;
  const Orbit& hi = y < 0.5f ? middleRig : topRig;
  float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
  return {Mathf::Lerp(lo.height, hi.height, t), Mathf::Lerp(lo.radius, hi.radius, t)};
}

// Needs a follow target, which UpdateRig checks first.
Vector3 FreeLookCamera::FollowPosition() const {
  Transform* target = follow.get();
  const Transform* yawFrom = headingTarget ? headingTarget.get() : target;
  float heading = xAxisValue + (binding == Binding::TargetYaw ? YawOf(*yawFrom) : 0.0f);
  Orbit o = CurrentOrbit();
  return target->position() + Quaternion::Euler(0, heading, 0) * Vector3{0, o.height, -o.radius};
}

void FreeLookCamera::UpdateRig(float dt) {
  if (!xAxisInput.empty())
    xAxisValue = Mathf::Repeat(xAxisValue + Input::GetAxis(xAxisInput) * xAxisSpeed * dt, 360.0f);
  if (!yAxisInput.empty()) yAxisValue = Mathf::Clamp01(yAxisValue + Input::GetAxis(yAxisInput) * yAxisSpeed * dt);
  if (follow) MoveTo(FollowPosition(), dt);
  Transform* aim = lookAt ? lookAt.get() : follow.get();
  if (aim) TurnTowards(aim->position() + AimOffset(*aim), dt);
}

}  // namespace gs
