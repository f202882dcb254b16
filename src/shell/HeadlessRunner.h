#pragma once
#include <optional>

namespace gs {

class App;
class ReplaySession;

// Runs fixed frames of `frame` seconds (1/60 s by default) as fast as the machine allows
// until `seconds` of unscaled time have passed (or forever) or the game asks to quit.
// Returns the number of frames run. A stop signal (StopSignals) also ends the run, at the
// end of the frame it arrived in. The physics step stays the engine's own whatever the frame.
// With a replay session the frames are the recorded ones and the run ends with them.
inline constexpr double kHeadlessFrame = 1.0 / 60.0;
long RunHeadless(App& app, std::optional<double> seconds, double frame = kHeadlessFrame,
                 ReplaySession* session = nullptr);

// True, after logging which signal and when, once a stop signal has arrived.
bool StopRequested(long frames);

}  // namespace gs
