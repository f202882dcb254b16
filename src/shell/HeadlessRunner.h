#pragma once
#include <optional>

namespace gs {

class App;
class ReplaySession;

// Runs fixed 1/60 s frames as fast as the machine allows until `seconds` of unscaled time
// have passed (or forever) or the game asks to quit. Returns the number of frames run.
// A stop signal (StopSignals) also ends the run, at the end of the frame it arrived in.
// With a replay session the frames are the recorded ones and the run ends with them.
long RunHeadless(App& app, std::optional<double> seconds, ReplaySession* session = nullptr);

// True, after logging which signal and when, once a stop signal has arrived.
bool StopRequested(long frames);

}  // namespace gs
