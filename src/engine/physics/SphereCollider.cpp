/*
 * Builds a Bullet sphere from the radius and the largest absolute scale axis, at least 0.0001; a
 * changed radius is reported through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"

namespace gs {

void SphereCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * s, 1e-4f));
}

}  // namespace gs
