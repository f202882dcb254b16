/*
 * Works out the ground rectangle a placement covers from its yaw and size, and walks the layout's
 * placements to count them and add up their hit points.
 */
#include "city/CityLayout.h"

#include <cmath>

namespace gs {

Rect Placement::Footprint() const {
  // Quarter turns are exact; any other turn gets the box around the turned box.
  float c, s;
  const float turns = yaw / 90.0f;
  if (turns == std::floor(turns)) {
    // The remainder keeps its sign, hence the added 4: yaw -90 gives -1, then 3, so c = 0, s = 1
    // and width and length trade places.
    const int q = ((static_cast<int>(turns) % 4) + 4) % 4;
    c = (q == 0 || q == 2) ? 1.0f : 0.0f;
    s = 1.0f - c;
  } else {
    c = std::fabs(std::cos(yaw * Mathf::Deg2Rad));
    s = std::fabs(std::sin(yaw * Mathf::Deg2Rad));
  }
  const float hx = (c * size.x + s * size.z) * 0.5f;
  const float hz = (s * size.x + c * size.z) * 0.5f;
  return {position.x - hx, position.z - hz, position.x + hx, position.z + hz};
}

size_t CityLayout::PlacementCount() const {
  size_t n = 0;
  ForEachPlacement([&](const Placement&) { ++n; });
  return n;
}

int64_t CityLayout::TotalHitPoints() const {
  int64_t total = 0;
  ForEachPlacement([&](const Placement& p) { total += p.hitPoints; });
  return total;
}

}  // namespace gs
