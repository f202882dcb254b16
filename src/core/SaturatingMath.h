#pragma once
#include <cstdint>
#include <limits>

namespace gs {

// Balances, experience and counters live in 32-bit store values; a sum past the limit
// stays at the limit instead of wrapping to a negative balance.
constexpr int SaturateToInt(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) + b); }
constexpr int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) - b); }
constexpr int SaturatingMul(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) * b); }
// Whether a + b is held whole: a shop must not take a price for what a sum at the limit drops.
constexpr bool AddFits(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) + b) == static_cast<int64_t>(a) + b; }

}  // namespace gs
