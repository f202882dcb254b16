/*
 * Passes a collider's life and setting changes on to the current physics system. While registry_
 * is negative, changes stay in the fields, and Attach reads them once OnEnable registers the
 * collider.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsSystem.h"

namespace gs {

Collider::Collider() {
  engineKind_ = EngineKind::Collider;
  ++made_;
}

Collider::~Collider() {
  --made_;
  // The system holds raw pointers, so a collider destroyed while registered must leave its list
  // first.
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->RemoveCollider(this);
}

void Collider::setCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void Collider::setIsTrigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->ColliderTriggerChanged(this);
}

void Collider::ShapeChanged() {
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->ColliderShapeChanged(this);
}

void Collider::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::current()) s->AddCollider(this);
}

void Collider::OnDisable() {
  if (registry_ >= 0)
    if (PhysicsSystem* s = PhysicsSystem::current()) s->RemoveCollider(this);
}

}  // namespace gs
