#pragma once
#include <optional>

namespace gs {

class App;

// Runs fixed 1/60 s frames as fast as the machine allows until `seconds` of unscaled time
// have passed (or forever) or the game asks to quit. Returns the number of frames run.
// A stop signal (StopSignals) also ends the run, at the end of the frame it arrived in.
long RunHeadless(App& app, std::optional<double> seconds);

// True, after logging which signal and when, once a stop signal has arrived.
bool StopRequested(long frames);

}  // namespace gs
