#pragma once
#include "engine/physics/Collider.h"

namespace gs {

// Box of `size` (full edge lengths, local space) around `center`.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vector3 size = Vector3::one()) : size_(size) {}
  Vector3 size() const { return size_; }
  void setSize(Vector3 s);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  Vector3 size_;
};

}  // namespace gs
