#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletBridge.h"

namespace gs {

namespace {
// The plane of a floor's top face, in the broadphase only as far as the floor's box reaches.
class FloorShape : public btStaticPlaneShape {
 public:
  explicit FloorShape(const btVector3& half) : btStaticPlaneShape(btVector3(0, 1, 0), half.y()), half_(half) {}
  void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
    btTransformAabb(half_, 0, t, aabbMin, aabbMax);
  }

 private:
  btVector3 half_;
};
}  // namespace

void BoxCollider::setIsFloor(bool on) {
  if (on == floor_) return;
  floor_ = on;
  ShapeChanged();
}

void BoxCollider::setSize(Vector3 s) {
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
  auto half = [](float size, float scale) { return std::max(std::fabs(size * scale) * 0.5f, 1e-4f); };
  btVector3 h(half(size_.x, scale.x), half(size_.y, scale.y), half(size_.z, scale.z));
  if (floor_ && !isTrigger() && !attachedRigidbody()) return std::make_unique<FloorShape>(h);
  auto shape = std::make_unique<btBoxShape>(h);
  // The margin is inside the box; keep it well below the thinnest half extent.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({h.x(), h.y(), h.z()})));
  return shape;
}

}  // namespace gs
