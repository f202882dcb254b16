#pragma once
#include <deque>

namespace gs {

// The full-screen advertisements pacing tells apart: interstitials of either network,
// app-open, rewarded of either network, and the game's own promotion panel.
enum class PacedKind { Interstitial, AppOpen, Rewarded, House };
const char* PacedKindName(PacedKind k);

// How often the network serves full-screen advertisements (`content/ads.json` "pacing").
struct AdPacingSettings {
  bool on = true;                    // `--ads unpaced` turns it off
  float minGap = 90;                 // seconds between two full-screen ads of any kind
  int interstitialsPerWindow = 4;    // interstitials of either network in one window
  float window = 1800;               // seconds
  int appOpenAfterLaunches = 3;      // app-open ads only from the launch after this many
  bool firstPlayFirst = true;        // nothing full-screen before the first finished play
};

// Frequency capping as an ad network applies it on its side: the game asks as always and a
// refused request is answered like any other empty one. Rewarded ads the player asked for
// are never refused, but like house promotions they count for the gap. Times are the
// engine's unscaled seconds.
class AdPacing {
 public:
  enum class Verdict { Allowed, FirstPlay, Launches, Gap, Window };

  explicit AdPacing(AdPacingSettings s = {}) : s_(s) {}
  AdPacingSettings& settings() { return s_; }
  const AdPacingSettings& settings() const { return s_; }

  // What the requests say about the player; a later request never takes it back.
  void SetPlaysFinished(int n);
  int playsFinished() const { return playsFinished_; }
  void SetLaunches(int n) { launches_ = n; }
  int launches() const { return launches_; }

  // A load asks only what cannot change before the ad is shown soon after.
  Verdict MayLoad(PacedKind k) const;
  Verdict MayShow(PacedKind k, double now) const;
  void Opened(PacedKind k, double now);

  // What the overlay and the report show.
  bool anyShown() const { return anyShown_; }
  double lastFullScreen() const { return last_; }
  int interstitialsInWindow(double now) const;
  // The first time an interstitial would be served (now when it would be now).
  double nextAllowed(double now) const;

  static const char* VerdictName(Verdict v);

 private:
  void Forget(double now) const;

  AdPacingSettings s_;
  int playsFinished_ = 0;
  int launches_ = 1;
  bool anyShown_ = false;
  double last_ = 0;
  mutable std::deque<double> interstitials_;  // open times inside the window
};

}  // namespace gs
