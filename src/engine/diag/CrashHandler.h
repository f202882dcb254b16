#pragma once

namespace gs {

// On SIGSEGV, SIGABRT, SIGFPE, SIGILL or SIGBUS writes "Crash: signal N (NAME)" and a
// backtrace to the log file and stderr, then lets the signal kill the process as usual
// (so exit status and core dumps are unchanged).
class CrashHandler {
public:
  // Also gives the calling thread an alternate signal stack so stack overflows are reported.
  static void Install();
  // Puts back the handlers that were there before Install().
  static void Uninstall();
};

}  // namespace gs
