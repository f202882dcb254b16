/*
 * Turns raw 32-bit draws from one shared generator into ranges, fractions and points. Every draw
 * advances the same state, so adding, dropping or reordering calls changes all later results for a
 * seed.
 */
#include "engine/diag/Random.h"

#include <cmath>

#include "engine/diag/Statics.h"

namespace gs {

GS_RESET_STATICS(Random) { Random::InitState(0); }

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  rng_.Seed(seed);
}

uint32_t Random::NextUInt() { return rng_.Next(); }

int Random::Range(int a, int b) {
  if (a == b) return a;
  // The span is taken in 64 bits because b - a can exceed an int: INT_MIN to INT_MAX gives
  // 4294967295.
  if (a < b) return static_cast<int>(static_cast<int64_t>(a) + rng_.Bounded(static_cast<uint32_t>(static_cast<int64_t>(b) - a)));
  return static_cast<int>(static_cast<int64_t>(a) - rng_.Bounded(static_cast<uint32_t>(static_cast<int64_t>(a) - b)));
}

float Random::value() {
  constexpr uint32_t kSteps = 1u << 24;
  return static_cast<float>(rng_.Bounded(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // The square root spreads points evenly over the area; a plain value() would crowd them at the
  // centre.
  float r = std::sqrt(value());
  return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = value() * 2.0f * Mathf::PI;
  float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace gs
