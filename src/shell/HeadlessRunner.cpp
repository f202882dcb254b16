/*
 * Steps the app through frames in one loop, which ends on a quit request, the frame limit, the end
 * of a replay or a stop signal.
 */
#include "shell/HeadlessRunner.h"

#include <cmath>

#include "engine/hub/App.h"
#include "engine/diag/Log.h"
#include "engine/diag/StopSignals.h"
#include "shell/ReplaySession.h"

namespace gs {

long RunHeadless(App& app, std::optional<double> seconds, double frame, ReplaySession* session) {
  // Rounded rather than cut, so 0.1 s at 1/60 s a frame gives 6 frames even when the division
  // lands just under 6; -1 stands for no limit.
  const long limit = seconds ? static_cast<long>(std::lround(*seconds / frame)) : -1;
  long frames = 0;
  while (!app.quitRequested() && (limit < 0 || frames < limit)) {
    if (session && session->Finished(frames)) break;
    app.Frame(session ? session->FrameTime(frames, frame) : frame);
    ++frames;
    if (StopRequested(frames)) break;
  }
  return frames;
}

bool StopRequested(long frames) {
  const int sig = StopSignals::pending();
  if (sig == 0) return false;
  Log::Info(std::string("Stopping on ") + StopSignals::Name(sig) + " after frame " + std::to_string(frames));
  return true;
}

}  // namespace gs
