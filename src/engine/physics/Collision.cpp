/*
 * Resolves the other side of a contact on demand; rigidbody() is null when that collider is
 * static.
 */
#include "engine/physics/Collision.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace gs {

Rigidbody* Collision::rigidbody() const { return other_->attachedRigidbody(); }
GameObject* Collision::gameObject() const { return other_->gameObject(); }
Transform* Collision::transform() const { return &other_->transform(); }

}  // namespace gs
