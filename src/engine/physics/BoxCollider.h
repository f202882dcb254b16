#pragma once
#include "engine/physics/Collider.h"

namespace gs {

// Box of `size` (full edge lengths, local space) around `center`.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vector3 size = Vector3::one()) : size_(size) {}
  Vector3 size() const { return size_; }
  void setSize(Vector3 s);
  // A floor: a static box that things only ever meet from above. It collides as the plane
  // of its top face, within the box's bounds: a body resting on it touches it at one point
  // instead of a box's four, for the same push. On a body, or as a trigger, it is a box.
  bool isFloor() const { return floor_; }
  void setIsFloor(bool on);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  Vector3 size_;
  bool floor_ = false;
};

}  // namespace gs
