/*
 * Turns a stop signal into a number the program polls: the handler only records it in an atomic,
 * and pending() reads it back.
 */
#include "engine/diag/StopSignals.h"

#include <signal.h>

#include <atomic>
#include <cstring>

namespace gs {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCount = sizeof(kSignals) / sizeof(kSignals[0]);
struct sigaction gPrevious[kCount];
bool gInstalled = false;
std::atomic<int> gPending{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Runs in signal context, where locking or allocating could deadlock; a lock-free atomic store is
// allowed there.
void OnStop(int sig) { gPending.store(sig); }

}  // namespace

void StopSignals::Install() {
  // Installing twice would save OnStop itself as the previous handler, and Uninstall() could then
  // not bring back the earlier ones.
  if (gInstalled) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnStop;
  // One polite request; the next signal gets the default action.
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
  gPending.store(0);
  gInstalled = true;
}

void StopSignals::Uninstall() {
  if (!gInstalled) return;
  for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
  gPending.store(0);
  gInstalled = false;
}

int StopSignals::pending() { return gPending.load(); }

const char* StopSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace gs
