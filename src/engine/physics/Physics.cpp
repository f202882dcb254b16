/*
 * Forwards static calls to whichever PhysicsSystem is current, looked up afresh on each call. With
 * none installed, queries come back empty or false and settings are not remembered for a later
 * system. Poses are those of the last sync or step, so a transform moved since then is seen only
 * after SyncTransforms.
 */
#include "engine/physics/Physics.h"

#include "engine/diag/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace gs {

// Asks the collider now, so the answer can differ from the body it had when the ray hit.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s && s->Raycast(origin, direction, nullptr, maxDistance, layerMask, q);
}

// On a miss `hit` keeps its old contents; read it only when this returns true.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s && s->Raycast(origin, direction, &hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggers q) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

// A collider crossed more than once keeps its nearest hit. A zero direction or a maxDistance of 0
// gives an empty list.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s ? s->RaycastAll(origin, direction, maxDistance, layerMask, q) : std::vector<RaycastHit>{};
}

// Unlike a ray, a zero direction still reports the colliders overlapping the sphere at its origin.
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s ? s->SphereCastAll(origin, radius, direction, maxDistance, layerMask, q) : std::vector<RaycastHit>{};
}

void Physics::SphereCastAll(std::vector<RaycastHit>& out, Vector3 origin, float radius, Vector3 direction,
                            float maxDistance, uint32_t layerMask, QueryTriggers q) {
  if (PhysicsSystem* s = PhysicsSystem::current())
    s->SphereCastAll(out, origin, radius, direction, maxDistance, layerMask, q);
  else
    out.clear();
}

void Physics::SphereSweepsFrom(std::vector<Collider*>& out, Vector3 origin, float radius, std::span<const Vector3> targets,
                               uint32_t layerMask, QueryTriggers q) {
  // Cleared here too, so no stale colliders remain when there is no system.
  out.clear();
  // Overlaps at the origin come first, then colliders in the order the sweeps find them, not by
  // distance.
  if (PhysicsSystem* s = PhysicsSystem::current()) s->SphereSweepsFrom(out, origin, radius, targets, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s ? s->OverlapSphere(center, radius, layerMask, q) : std::vector<Collider*>{};
}

void Physics::OverlapSphere(std::vector<Collider*>& out, Vector3 center, float radius, uint32_t layerMask,
                            QueryTriggers q) {
  out.clear();
  if (PhysicsSystem* s = PhysicsSystem::current()) s->OverlapSphere(out, center, radius, layerMask, q);
}

// The system raises the radius to at least 1e-4, so a radius of 0 tests a tiny sphere.
bool Physics::CheckSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggers q) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s && s->CheckSphere(center, radius, layerMask, q);
}

// Works both ways, and objects on both layers are re-added so that existing pairs are filtered
// again. Layers outside 0 to 31 are logged and ignored.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsSystem* s = PhysicsSystem::current())
    s->IgnoreLayerCollision(a, b, ignore);
  else
    Log::Error("Physics::IgnoreLayerCollision: no physics system installed");
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsSystem* s = PhysicsSystem::current();
  return s && s->GetIgnoreLayerCollision(a, b);
}

Vector3 Physics::gravity() {
  PhysicsSystem* s = PhysicsSystem::current();
  return s ? s->gravity() : Vector3{0, -9.81f, 0};
}

// Also wakes the non-kinematic bodies, as sleeping ones would not react to the new pull.
void Physics::setGravity(Vector3 g) {
  if (PhysicsSystem* s = PhysicsSystem::current()) s->setGravity(g);
}

// Needed between moving a transform and querying it in the same step; the fixed step does its own
// sync.
void Physics::SyncTransforms() {
  if (PhysicsSystem* s = PhysicsSystem::current()) s->SyncTransforms();
}

}  // namespace gs
