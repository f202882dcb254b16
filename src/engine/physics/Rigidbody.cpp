/*
 * Owns one Bullet body per component and turns the component's settings and calls into Bullet
 * state. Setters keep their own copy of a value; mass, mode and gravity changes then go through
 * the current PhysicsSystem while the body is live, whereas damping, freeze factors and sleep
 * limits are written straight to the Bullet body. Forces, torques and Sleep act only on live,
 * non-kinematic bodies. Poses pass through an optional shift between the transform and the Bullet
 * body, and a transform changed since the last sync takes precedence over the simulated pose.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace gs {

using namespace bullet;

Rigidbody::Rigidbody() {
  ++made_;
  engineKind_ = EngineKind::Rigidbody;
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, EmptyShape(), btVector3(0.1f, 0.1f, 0.1f));
  body_ = std::make_unique<btRigidBody>(info);
  // The back pointer and the object kind let code that only holds the Bullet object find this
  // component again.
  body_->setUserPointer(this);
  body_->setUserIndex(kBodyObject);
  ApplyDamping();
  // Passing the field to its own setter looks redundant, but it is what writes the initial
  // threshold into the new Bullet body.
  setSleepThreshold(sleepThreshold_);
  // Nearly every body has one solid collider; room for it now means a body that first
  // switches on in the middle of play (a falling meteor) does not allocate then.
  solids_.reserve(1);
}

Rigidbody::~Rigidbody() {
  --made_;
  // Covers a body destroyed while still registered, which would otherwise leave a dangling pointer
  // in the system's list.
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  // Drops move targets recorded earlier, so that an enabled body does not jump to a stale pose.
  hasMove_ = hasTurn_ = false;
  if (PhysicsSystem* s = PhysicsSystem::current()) s->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->RemoveBody(this);
}

void Rigidbody::setMass(float m) {
  // Bullet treats mass 0 as a static body, so zero and negative input become 1e-7. Clamping
  // precedes the comparison, so repeated calls with 0 change nothing after the first.
  m = std::max(m, 1e-7f);
  if (m == mass_) return;
  mass_ = m;
  if (live()) PhysicsSystem::current()->BodyMassChanged(this);
}

void Rigidbody::setIsKinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  if (live()) PhysicsSystem::current()->BodyModeChanged(this);
}

void Rigidbody::setUseGravity(bool on) {
  if (on == gravity_) return;
  gravity_ = on;
  if (live()) PhysicsSystem::current()->BodyGravityChanged(this);
}

void Rigidbody::setDrag(float d) {
  drag_ = std::max(d, 0.0f);
  ApplyDamping();
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  ApplyDamping();
}

void Rigidbody::ApplyDamping() {
  // Drag removes drag*dt of the velocity each step; Bullet's damping d scales it by
  // (1 - d)^dt, so pick d to match at the fixed step.
  const float dt = Time::fixedDeltaTime() > 0 ? Time::fixedDeltaTime() : 0.02f;
  auto toBullet = [dt](float drag) {
    // With drag 1 and dt 0.02, d = 1 - 1.02^-50, about 0.63; Bullet's (1 - d)^0.02 then keeps
    // 1/1.02, about 0.98, of the velocity per step.
    return drag <= 0 ? 0.0f : std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
  };
  body_->setDamping(toBullet(drag_), toBullet(angularDrag_));
}

void Rigidbody::setConstraints(uint32_t c) {
  // Bits outside the six axes are dropped: 0xFF is stored as 0x7E.
  constraints_ = c & RigidbodyConstraints::FreezeAll;
  ApplyFactors();
}

void Rigidbody::setFreezeRotation(bool on) {
  setConstraints(on ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                    : (constraints_ & ~static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation)));
}

void Rigidbody::ApplyFactors() {
  using namespace RigidbodyConstraints;
  auto f = [this](uint32_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
  body_->setLinearFactor(btVector3(f(FreezePositionX), f(FreezePositionY), f(FreezePositionZ)));
  body_->setAngularFactor(btVector3(f(FreezeRotationX), f(FreezeRotationY), f(FreezeRotationZ)));
  // A body that cannot turn never spins, so its gyroscopic term is zero: skip computing it.
  const int flags = body_->getFlags();
  body_->setFlags(freezeRotation() ? (flags & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
                                   : (flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY));
}

void Rigidbody::setSleepThreshold(float e) {
  sleepThreshold_ = std::max(e, 0.0f);
  // Energy per unit mass e = v^2 / 2.
  const float v = std::sqrt(2.0f * sleepThreshold_);
  // A threshold of 0.005, for example, gives v = 0.1, used as both the linear and the angular
  // limit.
  body_->setSleepingThresholds(v, v);
  if (!live() || kinematic_) return;
  // Zero means the body must not fall asleep by itself. Going back to a positive threshold changes
  // the state only if deactivation was disabled, so a sleeping body stays asleep.
  if (sleepThreshold_ == 0)
    body_->forceActivationState(DISABLE_DEACTIVATION);
  else if (body_->getActivationState() == DISABLE_DEACTIVATION)
    body_->forceActivationState(ACTIVE_TAG);
}

Vector3 Rigidbody::velocity() const { return Gs(body_->getLinearVelocity()); }

void Rigidbody::setVelocity(Vector3 v) {
  if (kinematic_) return;
  body_->setLinearVelocity(Bt(v));
  // Setting a zero velocity does not wake a sleeping body.
  if (live() && v.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return Gs(body_->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (kinematic_) return;
  body_->setAngularVelocity(Bt(w));
  if (live() && w.sqrMagnitude() > 0) body_->activate(true);
}

btTransform Rigidbody::ToBullet(const btTransform& pose) const {
  // The shift is applied in the body's local frame: a pose at (5,0,0) turned 90 degrees about z
  // with shift (0,1,0) gives (4,0,0). FromBullet must stay the exact inverse.
  return shifted_ ? pose * Pose(shiftPosition_, shiftRotation_) : pose;
}

btTransform Rigidbody::FromBullet(const btTransform& pose) const {
  return shifted_ ? pose * Pose(shiftPosition_, shiftRotation_).inverse() : pose;
}

// A transform moved since the last sync is where the body will be teleported.
Vector3 Rigidbody::position() const {
  if (!live() || transform().changeStamp() != stamp_) return transform().position();
  return Gs(FromBullet(body_->getWorldTransform()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!live() || transform().changeStamp() != stamp_) return transform().rotation();
  return Gs(FromBullet(body_->getWorldTransform()).getRotation());
}

void Rigidbody::MovePosition(Vector3 p) {
  // Only records the target; a later call before it is used replaces it.
  movePosition_ = p;
  hasMove_ = true;
}

void Rigidbody::MoveRotation(Quaternion r) {
  moveRotation_ = r.normalized();
  hasTurn_ = true;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (kinematic_ || !live()) return;
  const btVector3 v = Bt(f);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(v); break;
    // Multiplying by mass cancels the division by mass during the step.
    case ForceMode::Acceleration: body_->applyCentralForce(v * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(v); break;
    case ForceMode::VelocityChange:
      // The velocity is written directly, so the linear factor has to be applied here to keep
      // frozen axes still.
      body_->setLinearVelocity(body_->getLinearVelocity() + v * body_->getLinearFactor());
      break;
  }
  // Wakes the body even when the force is zero.
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 at, ForceMode mode) {
  if (kinematic_ || !live()) return;
  // Bullet expects the lever arm from the body's own origin, which differs from the transform's
  // position when the body is shifted.
  const btVector3 rel = Bt(at) - body_->getWorldTransform().getOrigin();
  const btVector3 v = Bt(f);
  switch (mode) {
    case ForceMode::Force: body_->applyForce(v, rel); break;
    case ForceMode::Acceleration: body_->applyForce(v * mass_, rel); break;
    case ForceMode::Impulse: body_->applyImpulse(v, rel); break;
    case ForceMode::VelocityChange: body_->applyImpulse(v * mass_, rel); break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (kinematic_ || !live()) return;
  const btVector3 v = Bt(t);
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(v); break;
    // Multiplying by the world inertia cancels the inverse inertia applied in the step, leaving t
    // as the angular acceleration.
    case ForceMode::Acceleration: body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * v); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(v); break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + v * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::Sleep() {
  if (!live() || kinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  // Forcing is needed because setActivationState does not replace DISABLE_DEACTIVATION.
  body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (!live() || kinematic_) return;
  body_->forceActivationState(sleepThreshold_ == 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  // Restarts the rest timer, so the body does not fall asleep again on time gathered earlier.
  body_->setDeactivationTime(0);
}

// Resting kinematic bodies are put to sleep internally; that is not the body's business.
bool Rigidbody::IsSleeping() const {
  return live() && !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace gs
