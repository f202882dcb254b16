#pragma once
#include <cstdint>
#include <limits>

#include "engine/math/Vector3.h"

namespace gs {

class Collider;
class Rigidbody;
class Transform;

// How AddForce / AddTorque treat their argument (m = mass, dt = fixed step).
enum class ForceMode {
  Force,           // acts during the next step: dv = F / m * dt
  Acceleration,    // acts during the next step, mass ignored: dv = a * dt
  Impulse,         // at once: dv = I / m
  VelocityChange,  // at once, mass ignored: dv = v
};

// Axes a Rigidbody may not move or turn along (world axes).
namespace RigidbodyConstraints {
enum : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
}

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;  // left out of kDefaultRaycastLayers
inline constexpr uint32_t kAll = 0xFFFFFFFFu;
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << IgnoreRaycast);
inline constexpr uint32_t Mask(int layer) { return 1u << static_cast<uint32_t>(layer & 31); }
}  // namespace Layers

// One point where two colliders touch. `normal` points from the other collider towards
// this one (the way this one is pushed out).
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative when penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A query result. For colliders that already overlap a sphere cast at its start, distance
// is 0 and normal is the opposite of the cast direction.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

}  // namespace gs
