#pragma once
#include "engine/physics/PhysicsTypes.h"

namespace gs {

class GameObject;

// What OnCollisionEnter receives: the other collider and how the two met. Valid only
// during the call.
class Collision {
 public:
  Collision(Collider* other, ContactPoint contact, Vector3 relativeVelocity)
      : other_(other), contact_(contact), relativeVelocity_(relativeVelocity) {}

  Collider* collider() const { return other_; }
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  // Velocity of the other collider's contact point relative to this one's, just before
  // the step that brought them together.
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  const ContactPoint& contact() const { return contact_; }
  int contactCount() const { return 1; }
  const ContactPoint& GetContact(int) const { return contact_; }

 private:
  Collider* other_;
  ContactPoint contact_;
  Vector3 relativeVelocity_;
};

}  // namespace gs
