/*
 * Evaluates a smooth curve through keys that must be sorted by x: it finds the segment around t
 * and blends its end values and tangents with a cubic Hermite polynomial.
 */
#include "progression/EasingCurve.h"

#include <algorithm>
#include <cmath>

namespace gs {

namespace {
// Tangent at key i, limited so the segment on either side stays monotone.
float Tangent(const std::vector<Vector2>& k, size_t i) {
  auto slope = [&](size_t a) { return (k[a + 1].y - k[a].y) / std::max(k[a + 1].x - k[a].x, 1e-6f); };
  if (i == 0) return slope(0);
  if (i + 1 == k.size()) return slope(i - 1);
  const float l = slope(i - 1), r = slope(i);
  // A peak, a valley or a flat side gets a level tangent.
  if (l * r <= 0) return 0;
  // Slopes 1 and 3 give 1.5, nearer the gentler one.
  return 2.0f * l * r / (l + r);  // harmonic mean: no overshoot
}
}  // namespace

float EasingCurve::Evaluate(float t) const {
  // Without keys the curve is the identity.
  if (keys.empty()) return t;
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].x < t) ++i;
  const Vector2 a = keys[i], b = keys[i + 1];
  const float h = std::max(b.x - a.x, 1e-6f);
  const float s = (t - a.x) / h;
  const float s2 = s * s, s3 = s2 * s;
  // Slopes are per unit of x, but s runs from 0 to 1, hence the factor h.
  const float ma = Tangent(keys, i) * h, mb = Tangent(keys, i + 1) * h;
  return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * ma + (-2 * s3 + 3 * s2) * b.y + (s3 - s2) * mb;
}

}  // namespace gs
