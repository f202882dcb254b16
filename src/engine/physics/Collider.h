#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace gs {

class PhysicsSystem;

// Base of the box, sphere and capsule colliders. A collider belongs to the nearest active
// Rigidbody on its object or its parents; without one it is static. It is in the physics
// world while it is active and enabled: switching it (or its object) off removes it at
// once, so switching it back on starts every contact afresh.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  // Colliders that exist, switched on or not: the physics system keeps room for all of them.
  static size_t made() { return made_; }

  // Offset of the shape in the object's local space (scaled with the object).
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);
  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool on);

  // The body this collider moves with, or nullptr for a static collider (or one that is
  // not in the physics world).
  Rigidbody* attachedRigidbody() const { return body_; }
  // True while the collider takes part in the simulation and queries.
  bool inWorld() const { return presence_ != 0; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // A new Bullet shape for the current dimensions and the given world scale.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
  // Derived setters call this after changing a dimension.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;

  Vector3 center_{};
  bool trigger_ = false;

  // Physics-world state, owned by the PhysicsSystem.
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // own object: static or trigger colliders
  Rigidbody* body_ = nullptr;
  int registry_ = -1;     // index in the system's collider list
  int childIndex_ = -1;   // index among the body's solid colliders
  bool attached_ = false; // has its Bullet shape and object (or compound child)
  bool fresh_ = false;    // own object just added or moved: awake for one step
  uint64_t presence_ = 0; // new value each time the collider enters the world
  uint64_t stamp_ = 0;    // transform change stamp seen at the last sync
  int layer_ = 0;
  Vector3 scale_{1, 1, 1};  // world scale baked into shape_
  Vector3 offsetPosition_{};  // pose relative to the body (when attached to one)
  Quaternion offsetRotation_{};
  static inline size_t made_ = 0;
};

}  // namespace gs
