#pragma once
#include <cstdint>

#include "engine/diag/Xoshiro128.h"
#include "engine/math/Vector3.h"

namespace gs {

// The engine's only source of randomness: one seeded generator (xoshiro128**), so the same
// seed and input give the same run on every platform.
class Random {
 public:
  static void InitState(uint64_t seed);
  // a <= n < b. Equal ends give a. Reversed ends (a > b) mirror the range: b < n <= a.
  static int Range(int a, int b);
  // Both ends included; reversed ends are fine (the result lies between them).
  static float Range(float a, float b);
  static float value();  // [0, 1], both ends included
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static uint32_t NextUInt();
  static uint64_t seed() { return seed_; }

 private:
  static inline Xoshiro128 rng_{0};
  static inline uint64_t seed_ = 0;
};

}  // namespace gs
