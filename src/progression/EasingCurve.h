#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace gs {

// A curve from 0..1 to 0..1 given by keys (time, value), smooth between them and never
// overshooting a key (monotone cubic): the wheel's speed profile.
struct EasingCurve {
  std::vector<Vector2> keys;  // by increasing time

  float Evaluate(float t) const;
};

}  // namespace gs
