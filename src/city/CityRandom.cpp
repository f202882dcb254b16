#include "city/CityRandom.h"

namespace gs {

CityRandom::CityRandom(uint64_t seed) : rng_(seed) {}

uint32_t CityRandom::NextUInt() { return rng_.Next(); }

int CityRandom::Range(int a, int b) {
  if (b <= a) return a;
  return static_cast<int>(static_cast<int64_t>(a) + rng_.Bounded(static_cast<uint32_t>(static_cast<int64_t>(b) - a)));
}

float CityRandom::Range(float a, float b) {
  // 24 bits: every step is exactly representable, so the draw is the same on every platform.
  const float u = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
  return a + (b - a) * u;
}

int CityRandom::Weighted(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w > 0 ? w : 0;
  if (total <= 0) return -1;
  float pick = Range(0.0f, total);
  int last = -1;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    last = static_cast<int>(i);
    if (pick < weights[i]) return last;
    pick -= weights[i];
  }
  return last;  // rounding left a sliver past the end
}

}  // namespace gs
