#pragma once
#include <optional>

namespace gs {

class App;

// Runs fixed 1/60 s frames as fast as the machine allows until `seconds` of unscaled time
// have passed (or forever) or the game asks to quit. Returns the number of frames run.
long RunHeadless(App& app, std::optional<double> seconds);

}  // namespace gs
