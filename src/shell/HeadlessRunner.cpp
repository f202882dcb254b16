#include "shell/HeadlessRunner.h"

#include <cmath>

#include "platform/engine/App.h"

namespace gs {

long RunHeadless(App& app, std::optional<double> seconds) {
  constexpr double kFrame = 1.0 / 60.0;
  const long limit = seconds ? static_cast<long>(std::lround(*seconds / kFrame)) : -1;
  long frames = 0;
  while (!app.quitRequested() && (limit < 0 || frames < limit)) {
    app.Frame(kFrame);
    ++frames;
  }
  return frames;
}

}  // namespace gs
