#pragma once
#include <cstdint>

namespace gs {

// xoshiro128** seeded through splitmix64, with Lemire's unbiased bounded draw. The game's
// `Random` keeps one; anything that must not disturb that sequence (the city generator)
// keeps its own.
class Xoshiro128 {
 public:
  explicit Xoshiro128(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();
  // 0 <= n < range (range > 0).
  uint32_t Bounded(uint32_t range);

 private:
  uint32_t s_[4] = {1, 2, 3, 4};
};

}  // namespace gs
