#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"

namespace gs {

void BoxCollider::setSize(Vector3 s) {
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
  auto half = [](float size, float scale) { return std::max(std::fabs(size * scale) * 0.5f, 1e-4f); };
  btVector3 h(half(size_.x, scale.x), half(size_.y, scale.y), half(size_.z, scale.z));
  auto shape = std::make_unique<btBoxShape>(h);
  // The margin is inside the box; keep it well below the thinnest half extent.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({h.x(), h.y(), h.z()})));
  return shape;
}

}  // namespace gs
