/*
 * Looks up body, object and transform through the other collider at each call; rigidbody() is null
 * for a static collider.
 */
#include "platform/physics/Collision.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace gs {

Rigidbody* Collision::rigidbody() const { return other_->attachedRigidbody(); }
GameObject* Collision::gameObject() const { return other_->gameObject(); }
Transform* Collision::transform() const { return &other_->transform(); }

}  // namespace gs
