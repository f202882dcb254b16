/*
 * Sizes Bullet capsules from a radius, a full height and an axis, rebuilding through ShapeChanged
 * when one of them changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"

namespace gs {

void CapsuleCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  if (h == height_) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // A bad axis is ignored, since MakeShape indexes its scale array with it.
  if (axis < 0 || axis > 2 || axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
  const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  const int a = direction_, b = (a + 1) % 3, c = (a + 2) % 3;
  // The larger cross-axis scale keeps the capsule round: radius 0.5, height 2 along Y at scale (1,
  // 2, 3) gives r = 1.5 and between = 4 - 3 = 1.
  const float r = std::max(std::fabs(radius_) * std::max(s[b], s[c]), 1e-4f);
  // Bullet's height is the distance between the cap centres.
  const float between = std::max(std::fabs(height_) * s[a] - 2.0f * r, 0.0f);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, between);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, between);
    default: return std::make_unique<btCapsuleShape>(r, between);
  }
}

}  // namespace gs
