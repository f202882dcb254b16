#include "engine/camera/RigPullIn.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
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

float RigPullIn::FreeAlong(Vector3 from, Vector3 dir, float length, const Transform* own) const {
  float travelled = 0;
  for (int i = 0; i < 8 && travelled < length; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(from + dir * travelled, dir, hit, length - travelled, layerMask, QueryTriggers::Ignore)) break;
    const GameObject* g = hit.collider ? hit.collider->gameObject() : nullptr;
    const bool counts = g && !Within(&g->transform(), own) && (onlyTag.empty() || g->tag() == onlyTag);
    if (counts) return travelled + hit.distance - margin;
    travelled += hit.distance + 0.05f;  // step past it and look further
  }
  return length;
}

// The farthest the target's body (the capsule on the target itself) reaches from the aim
// point, its radius grown by bodyReach for what the model puts beyond it, plus the margin
// for the camera's near plane.
float RigPullIn::BodyReach(const Transform* body, Vector3 aim) const {
  const auto* capsule = body->gameObject()->GetComponent<CapsuleCollider>();
  if (!capsule) return 0;
  const Vector3 s = body->lossyScale();
  const float radius = capsule->radius() * std::max(s.x, s.z) * bodyReach;
  const float half = std::max(0.0f, capsule->height() * 0.5f * s.y - capsule->radius() * std::max(s.x, s.z));
  const Vector3 centre = body->TransformPoint(capsule->center());
  const Vector3 up = body->up() * half;
  return std::max(Vector3::Distance(aim, centre + up), Vector3::Distance(aim, centre - up)) + radius + margin;
}

CameraPose RigPullIn::Resolve(const CameraPose& pose, const VirtualCamera& rig, float dt) {
  const Transform* target = rig.lookAt ? rig.lookAt.get() : rig.follow.get();
  if (!target) {
    held_ = -1;
    rise_ = 0;
    return pose;
  }
  const Vector3 aim = target->position() + rig.AimOffset(*target);
  const Vector3 out = pose.position - aim;
  const float length = out.magnitude();
  if (length < 1e-3f) return pose;
  const Transform* own = target;
  while (own->parent()) own = own->parent();

  const float nearest = std::min(std::max(minDistance, BodyReach(target, aim)), length);
  // The rig's line as a heading across the ground and an elevation above it.
  const Vector3 flat{out.x, 0, out.z};
  const float flatLength = flat.magnitude();
  const Vector3 across = flatLength > 1e-4f ? flat / flatLength : Vector3{0, 0, -1};
  const float elevation = std::atan2(out.y, flatLength) * Mathf::Rad2Deg;
  auto line = [&](float degrees) {
    const float e = degrees * Mathf::Deg2Rad;
    return across * std::cos(e) + Vector3::up() * std::sin(e);
  };

  // The least rise that lets the camera stay keepBack away (or the whole way out). Each
  // line's clearance is measured once: `free` ends as that of the line the camera takes.
  float wantRise = 0;
  const float enough = std::min(length, std::max(keepBack * target->lossyScale().y, nearest));
  const float baseFree = FreeAlong(aim, line(elevation), length, own);
  float wantFree = baseFree;
  if (keepBack > 0 && elevation < maxRise && baseFree < enough) {
    constexpr int kSteps = 8;
    float best = -1;
    for (int k = 1; k <= kSteps; ++k) {
      const float r = (maxRise - elevation) * static_cast<float>(k) / kSteps;
      const float free = FreeAlong(aim, line(elevation + r), length, own);
      if (free > best + 1e-3f) {
        best = free;
        wantRise = r;
        wantFree = free;
      }
      if (free >= enough) break;
    }
  }
  float free = wantFree;
  if (wantRise >= rise_) {
    rise_ = wantRise;  // up at once
  } else {
    // Down eased, and only while the lower line is as clear: on the way down it may meet
    // what neither the rig's line nor the risen one did. Where the line it is on is blocked
    // too, it goes straight to the clear one.
    const float lower = rise_ + (wantRise - rise_) * DampFraction(easeOut, dt);
    const float lowerFree = FreeAlong(aim, line(elevation + lower), length, own);
    if (lowerFree >= enough) {
      rise_ = lower;
      free = lowerFree;
    } else if (const float onFree = FreeAlong(aim, line(elevation + rise_), length, own); onFree < enough) {
      rise_ = wantRise;
    } else {
      free = onFree;
    }
  }
  if (rise_ < 0.01f) {
    if (rise_ > 0) free = baseFree;
    rise_ = 0;
  }
  const Vector3 dir = line(elevation + rise_);

  const float want = std::clamp(free, nearest, length);
  float d = held_ < 0 ? length : std::min(held_, length);
  if (want < d)
    d = want;  // in at once
  else
    d += (want - d) * DampFraction(easeOut, dt);
  d = std::max(d, nearest);  // out of a body that has grown at once
  held_ = d >= length - 1e-3f ? -1.0f : d;
  CameraPose p = pose;
  p.position = aim + dir * d;
  // Risen, the camera still looks where the rig aimed it, turned down by the rise; pulled
  // in, it turns toward the aim point as much as it came in, so a rig looking past its
  // target (a blend from a rig left behind) does not lose it from close by.
  if (rise_ > 0) p.rotation = Quaternion::FromToRotation(out / length, dir) * pose.rotation;
  if (d < length - 1e-3f)
    p.rotation = Quaternion::Slerp(p.rotation, Quaternion::LookRotation(-dir), Mathf::Clamp01(3 * (1 - d / length)));
  return p;
}

}  // namespace gs
