/*
 * Pairs an origin with a direction that the two-argument constructor normalizes, so GetPoint's
 * distance is a true length.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace gs {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gs
