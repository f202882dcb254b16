#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/diag/Xoshiro128.h"

namespace gs {

// The city's own seeded generator (xoshiro128**, seeded through splitmix64 like the
// engine's). Building the city draws only from this one, so the same city comes out of the
// same seed whatever the game's random sequence is doing, and building it leaves that
// sequence untouched.
class CityRandom {
public:
  explicit CityRandom(uint64_t seed);

  uint32_t NextUInt();
  // a <= n < b; a when b <= a.
  int Range(int a, int b);
  // a <= v < b (rounding can give b itself when the range is wide).
  float Range(float a, float b);
  bool Chance(float p) { return Range(0.0f, 1.0f) < p; }
  // Index drawn in proportion to the weights; -1 when no weight is above 0.
  int Weighted(const std::vector<float>& weights);
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Range(0, static_cast<int>(i)))]);
  }

private:
  Xoshiro128 rng_;
};

}  // namespace gs
