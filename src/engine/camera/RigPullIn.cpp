#include "engine/camera/RigPullIn.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace gs {

namespace {

bool Within(const Transform* t, const Transform* root) {
  for (; t; t = t->parent())
    if (t == root) return true;
  return false;
}

}  // namespace

CameraPose RigPullIn::Resolve(const CameraPose& pose, const VirtualCamera& rig, float dt) {
  const Transform* target = rig.lookAt ? rig.lookAt.get() : rig.follow.get();
  if (!target) {
    held_ = -1;
    return pose;
  }
  const Vector3 aim = target->position() + rig.lookAtOffset;
  const Vector3 out = pose.position - aim;
  const float length = out.magnitude();
  if (length < 1e-3f) return pose;
  const Vector3 dir = out / length;
  const Transform* own = target;
  while (own->parent()) own = own->parent();

  // The nearest collider that counts along the line from the aim point to the camera.
  float free = length;
  float travelled = 0;
  for (int i = 0; i < 8 && travelled < length; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(aim + dir * travelled, dir, hit, length - travelled, layerMask, QueryTriggers::Ignore)) break;
    const GameObject* g = hit.collider ? hit.collider->gameObject() : nullptr;
    const bool counts = g && !Within(&g->transform(), own) && (onlyTag.empty() || g->tag() == onlyTag);
    if (counts) {
      free = travelled + hit.distance - margin;
      break;
    }
    travelled += hit.distance + 0.05f;  // step past it and look further
  }
  const float want = std::clamp(free, std::min(minDistance, length), length);

  float d = held_ < 0 ? length : std::min(held_, length);
  if (want < d)
    d = want;  // in at once
  else
    d += (want - d) * DampFraction(easeOut, dt);
  held_ = d >= length - 1e-3f ? -1.0f : d;
  CameraPose p = pose;
  p.position = aim + dir * d;
  return p;
}

}  // namespace gs
