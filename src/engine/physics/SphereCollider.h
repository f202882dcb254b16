#pragma once
#include "engine/physics/Collider.h"

namespace gs {

// Sphere around `center`; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }
  void setRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  float radius_;
};

}  // namespace gs
