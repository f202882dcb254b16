#pragma once
#include "engine/physics/Collider.h"

namespace gs {

// Capsule along a local axis (0 = X, 1 = Y, 2 = Z); `height` is the full length including
// both caps (never less than the diameter).
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
      : radius_(radius), height_(height), direction_(direction < 0 || direction > 2 ? 1 : direction) {}
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void setRadius(float r);
  void setHeight(float h);
  void setDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  float radius_;
  float height_;
  int direction_;
};

}  // namespace gs
