/*
 * Draws seeded pseudo-random numbers from one shared 128-bit state, so the same seed and the same
 * order of calls repeat the same results. InitState fills the state, NextUInt advances it, Bounded
 * cuts a draw down to a range, and the float, circle and sphere helpers build on these. One extra
 * draw anywhere shifts what later callers get.
 */
#include "platform/loop/Random.h"

#include <cmath>

#include "platform/loop/Statics.h"

namespace gs {

GS_RESET_STATICS(Random) { Random::InitState(0); }

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
inline uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // The xoshiro step maps an all-zero state to itself, so the generator would return 0 forever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

uint32_t Random::Bounded(uint32_t range) {
  // Lemire's multiply-and-reject: unbiased.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * range;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < range) {
    // 2^32 mod range: for a range of 3 this is 1, so only low = 0 is drawn again.
    uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * range;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

// b is excluded in both directions: Range(0, 3) gives 0 to 2 and Range(3, 0) gives 3 down to 1.
// The difference is taken in 64 bits because b - a can overflow an int.
int Random::Range(int a, int b) {
  if (a == b) return a;
  if (a < b) return static_cast<int>(static_cast<int64_t>(a) + Bounded(static_cast<uint32_t>(static_cast<int64_t>(b) - a)));
  return static_cast<int>(static_cast<int64_t>(a) - Bounded(static_cast<uint32_t>(static_cast<int64_t>(a) - b)));
}

// Both ends can occur: the draw is 0 to 2^24, and a float holds each of those integers exactly.
float Random::value() {
  constexpr uint32_t kSteps = 1u << 24;
  return static_cast<float>(Bounded(kSteps + 1)) / static_cast<float>(kSteps);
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

// The cube root does for volume what the square root does for the circle's area.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace gs
