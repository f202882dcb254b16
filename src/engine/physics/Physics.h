#pragma once
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace gs {

// Queries and settings of the running App's physics world. Without an installed
// PhysicsSystem the queries find nothing. Hits are sorted by distance.
class Physics {
 public:
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfiniteDistance,
                      uint32_t layerMask = Layers::kDefaultRaycastLayers, QueryTriggers q = QueryTriggers::Collide);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                      uint32_t layerMask = Layers::kDefaultRaycastLayers, QueryTriggers q = QueryTriggers::Collide);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                      uint32_t layerMask = Layers::kDefaultRaycastLayers, QueryTriggers q = QueryTriggers::Collide);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfiniteDistance,
                                            uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                            QueryTriggers q = QueryTriggers::Collide);
  // Every collider the sphere touches along the sweep, including those it overlaps at the
  // start (distance 0), one hit per collider.
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = kInfiniteDistance,
                                               uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                               QueryTriggers q = QueryTriggers::Collide);
  // The same into the caller's buffer (its contents replaced), for per-step casts: a kept
  // buffer stops allocating once it has its size.
  static void SphereCastAll(std::vector<RaycastHit>& out, Vector3 origin, float radius, Vector3 direction,
                            float maxDistance = kInfiniteDistance, uint32_t layerMask = Layers::kDefaultRaycastLayers,
                            QueryTriggers q = QueryTriggers::Collide);
  // Every collider touched by a sphere swept from `origin` to any of `targets` (or overlapping
  // it at the start), into the caller's buffer (replaced), each once: what SphereCastAll
  // towards each target would find together, with one search of the world for all of them.
  static void SphereSweepsFrom(std::vector<Collider*>& out, Vector3 origin, float radius, std::span<const Vector3> targets,
                               uint32_t layerMask = Layers::kDefaultRaycastLayers,
                               QueryTriggers q = QueryTriggers::Collide);
  // Colliders overlapping the sphere, in the order they entered the world.
  // Whether any collider overlaps the sphere; allocates nothing (ground tests every frame).
  static bool CheckSphere(Vector3 center, float radius, uint32_t layerMask = Layers::kDefaultRaycastLayers,
                          QueryTriggers q = QueryTriggers::Collide);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = Layers::kAll,
                                              QueryTriggers q = QueryTriggers::Collide);
  // The same into the caller's buffer (replacing its contents), which keeps its memory.
  static void OverlapSphere(std::vector<Collider*>& out, Vector3 center, float radius,
                            uint32_t layerMask = Layers::kAll, QueryTriggers q = QueryTriggers::Collide);

  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static Vector3 gravity();
  static void setGravity(Vector3 g);
  static void SyncTransforms();
};

}  // namespace gs
