/*
 * Keeps a shared list of enabled rigs and a rising stamp counter, which CameraRigSystem reads to
 * pick the live one. UpdateRig eases the rig's own transform towards its targets, and pose() reads
 * that transform back together with the lens.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraRigSystem.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
// Holds plain pointers it does not own, so OnDisable has to take a rig out.
std::vector<VirtualCamera*>& rigs() {
  static std::vector<VirtualCamera*> r;
  return r;
}
uint64_t& stampCounter() {
  static uint64_t n = 0;
  return n;
}
}  // namespace

GS_RESET_STATICS(VirtualCamera) {
  rigs().clear();
  stampCounter() = 0;
}

// Two steps of dt close as much of a fixed gap as one of twice the length: with damping 1, 0.5 s
// closes 90 %, a full second 99 %.
float DampFraction(float damping, float dt) {
  if (damping <= 0) return 1;
  if (dt <= 0) return 0;
  // ln(0.01): 99 % of the gap is closed after `damping` seconds.
  return 1.0f - std::exp(-4.60517f * dt / damping);
}

float YawOf(const Transform& t) {
  Vector3 f = t.forward();
  // Looking almost straight up or down leaves no usable ground heading, so the Euler yaw stands
  // in.
  if (f.x * f.x + f.z * f.z < 1e-10f) return t.eulerAngles().y;
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

const std::vector<VirtualCamera*>& VirtualCamera::enabledRigs() { return rigs(); }

void VirtualCamera::SetPriority(int p) {
  // Setting the same priority again keeps the old stamp, so it wins no tie.
  if (p == priority_) return;
  priority_ = p;
  if (isActiveAndEnabled()) stamp_ = ++stampCounter();
}

bool VirtualCamera::isLive() const {
  CameraRigSystem* s = CameraRigSystem::current();
  return s && s->liveRig() == this;
}

CameraPose VirtualCamera::pose() const {
  const Transform& t = transform();
  return {t.position(), t.rotation(), lens};
}

void VirtualCamera::OnEnable() {
  stamp_ = ++stampCounter();
  rigs().push_back(this);
}

void VirtualCamera::OnDisable() { rigs().erase(std::remove(rigs().begin(), rigs().end(), this), rigs().end()); }

Vector3 VirtualCamera::FollowPosition() const {
  Transform* target = follow.get();
  if (binding == Binding::TargetYaw) return target->position() + Quaternion::Euler(0, YawOf(*target), 0) * followOffset;
  return target->position() + followOffset;
}

void VirtualCamera::MoveTo(Vector3 desired, float dt) {
  Transform& t = transform();
  t.SetPosition(Vector3::LerpUnclamped(t.position(), desired, DampFraction(positionDamping, dt)));
}

void VirtualCamera::TurnTowards(Vector3 point, float dt) {
  Transform& t = transform();
  Vector3 dir = point - t.position();
  // Practically on the point there is no direction to look in; the rotation is kept.
  if (dir.sqrMagnitude() < 1e-10f) return;
  Quaternion want = Quaternion::LookRotation(dir);
  t.SetRotation(Quaternion::Slerp(t.rotation(), want, DampFraction(rotationDamping, dt)));
}

void VirtualCamera::UpdateRig(float dt) {
  // Move first: the turn is measured from the new position.
  if (follow) MoveTo(FollowPosition(), dt);
  if (Transform* target = lookAt.get()) TurnTowards(target->position() + AimOffset(*target), dt);
}

}  // namespace gs
