/*
 * Gives the time from a replaceable source, or from the system clock shifted to local time when
 * none is set.
 */
#include "engine/hub/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/diag/Statics.h"

namespace gs {

namespace {
WallClock::Source& Current() {
  static WallClock::Source s;
  return s;
}

uint64_t RealLocalTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const long long offset = local.tm_gmtoff;  // seconds east of UTC, daylight saving included
  // One second is 1'000'000'000 / 100 = 10'000'000 ticks. The offset is scaled to match, so one
  // hour east of UTC adds 3600 * 10'000'000.
  const long long unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  return WallClock::kUnixEpochTicks + static_cast<uint64_t>(unixTicks + offset * 10'000'000LL);
}
}  // namespace

GS_RESET_STATICS(WallClock) { Current() = nullptr; }

uint64_t WallClock::NowTicks() { return Current() ? Current()() : RealLocalTicks(); }
void WallClock::SetSource(Source source) { Current() = std::move(source); }

}  // namespace gs
