/*
 * Copies the target's position plus an unrotated offset; without a target it stays put.
 */
#include "engine/camera/FollowPoint.h"

namespace gs {

void FollowPoint::LateUpdate() {
  Transform* t = target.get();
  if (!t) return;
  transform().SetPosition(t->position() + offset);
  if (followRotation) transform().SetRotation(t->rotation());
}

}  // namespace gs
