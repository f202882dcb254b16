#pragma once
#include <cstdint>
#include <functional>

namespace gs {

// Local wall-clock time as the settings store keeps it: 100-nanosecond ticks since the
// start of year 1. The only reader of the real calendar; everything else runs on the
// engine clock. Tests replace the source with a fake.
class WallClock {
 public:
  using Source = std::function<uint64_t()>;

  static uint64_t NowTicks();
  static void SetSource(Source source);  // an empty source restores the real clock

  static constexpr uint64_t kTicksPerSecond = 10'000'000;
  // Ticks from year 1 to 1970-01-01.
  static constexpr uint64_t kUnixEpochTicks = 621'355'968'000'000'000ULL;
};

}  // namespace gs
