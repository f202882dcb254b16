#include "engine/loop/TickClock.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"

namespace gs {

namespace {
// Frame times summed in floating point land a hair before a tick's exact time.
constexpr double kSlack = 1e-6;
}  // namespace

TickClock::TickClock(float interval) : start_(Time::timeAsDouble()), interval_(std::max(interval, 1e-4f)) {}

WaitForSeconds TickClock::Next() const {
  const double due = start_ + static_cast<double>(taken_ + 1) * interval_;
  return WaitForSeconds(static_cast<float>(due - Time::timeAsDouble() - kSlack * interval_));
}

int TickClock::Take() {
  const auto due = static_cast<long>(std::floor((Time::timeAsDouble() - start_) / interval_ + kSlack));
  const long n = std::max(0L, due - taken_);
  taken_ += n;
  return static_cast<int>(n);
}

}  // namespace gs
