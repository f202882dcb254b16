/*
 * Decides whether a full-screen ad may load or show, from the plays finished, the launch count and
 * the times earlier ads opened. MayShow repeats the checks of MayLoad and then adds the time
 * limits. Those limits rest on what Opened records, so it has to be called whenever such an ad
 * opens.
 */
#include "adapters/ads/AdPacing.h"

#include <algorithm>

namespace gs {

const char* PacedKindName(PacedKind k) {
  switch (k) {
    case PacedKind::Interstitial: return "interstitial";
    case PacedKind::AppOpen: return "app-open";
    case PacedKind::Rewarded: return "rewarded";
    case PacedKind::House: return "house";
  }
  return "?";
}

const char* AdPacing::VerdictName(Verdict v) {
  switch (v) {
    case Verdict::Allowed: return "allowed";
    case Verdict::FirstPlay: return "before the first finished level or match";
    case Verdict::Launches: return "app-open before enough launches";
    case Verdict::Gap: return "inside the gap after the last full-screen ad";
    case Verdict::Window: return "interstitial cap of the window reached";
  }
  return "?";
}

void AdPacing::SetPlaysFinished(int n) { playsFinished_ = std::max(playsFinished_, n); }

AdPacing::Verdict AdPacing::MayLoad(PacedKind k) const {
  if (!s_.on || k == PacedKind::Rewarded) return Verdict::Allowed;
  if (s_.firstPlayFirst && playsFinished_ < 1) return Verdict::FirstPlay;
  // With the default of 3, launches 1 to 3 are refused and launch 4 is the first to pass.
  if (k == PacedKind::AppOpen && launches_ <= s_.appOpenAfterLaunches) return Verdict::Launches;
  return Verdict::Allowed;
}

AdPacing::Verdict AdPacing::MayShow(PacedKind k, double now) const {
  if (Verdict v = MayLoad(k); v != Verdict::Allowed) return v;
  // MayLoad also answers Allowed for these two exemptions, so they must be tested again before the
  // time limits.
  if (!s_.on || k == PacedKind::Rewarded) return Verdict::Allowed;
  if (anyShown_ && now < last_ + s_.minGap) return Verdict::Gap;
  if (k == PacedKind::Interstitial && interstitialsInWindow(now) >= s_.interstitialsPerWindow) return Verdict::Window;
  return Verdict::Allowed;
}

void AdPacing::Opened(PacedKind k, double now) {
  anyShown_ = true;
  last_ = now;
  if (k == PacedKind::Interstitial) interstitials_.push_back(now);
  Forget(now);
}

// An open exactly one window old no longer counts. Popping only the front relies on opens being
// pushed in time order.
void AdPacing::Forget(double now) const {
  while (!interstitials_.empty() && interstitials_.front() + s_.window <= now) interstitials_.pop_front();
}

int AdPacing::interstitialsInWindow(double now) const {
  Forget(now);
  return static_cast<int>(interstitials_.size());
}

double AdPacing::nextAllowed(double now) const {
  if (!s_.on) return now;
  if (s_.interstitialsPerWindow <= 0) return -1;  // never
  double t = anyShown_ ? std::max(now, last_ + s_.minGap) : now;
  const int n = interstitialsInWindow(now);
  if (n >= s_.interstitialsPerWindow) {
    // A place frees up when the oldest of those over the cap leaves the window.
    const size_t first = static_cast<size_t>(n - s_.interstitialsPerWindow);
    // With a cap of 4, a window of 1800 and opens at 0, 100, 200 and 300, index 0 gives 1800.
    t = std::max(t, interstitials_[first] + s_.window);
  }
  return t;
}

}  // namespace gs
