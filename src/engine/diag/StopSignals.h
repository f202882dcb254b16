#pragma once

namespace gs {

// SIGTERM, SIGINT and SIGHUP ask the run to stop at the end of the current frame, so the
// quit-time save and the report still happen. A second such signal ends the process at
// once, as if nothing were installed (a run stuck in a frame can still be stopped).
class StopSignals {
 public:
  static void Install();
  // Puts back the handlers that were there before Install() and forgets a pending stop.
  static void Uninstall();
  // The signal that asked for a stop, or 0.
  static int pending();
  static const char* Name(int signal);
};

}  // namespace gs
