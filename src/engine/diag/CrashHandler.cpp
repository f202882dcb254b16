#include "engine/diag/CrashHandler.h"

#ifdef __EMSCRIPTEN__
// In the browser a crash is a trap the page's console reports with its stack; there is no
// signal to catch and no backtrace() to call.
namespace gs {
void CrashHandler::Install() {}
void CrashHandler::Uninstall() {}
}  // namespace gs
#else

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "engine/diag/Log.h"

namespace gs {

namespace {

struct SignalInfo {
  int number;
  const char* name;
};

constexpr SignalInfo kSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGBUS, "SIGBUS"},
};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr int kMaxFrames = 64;

struct sigaction gPrevious[kSignalCount];
bool gInstalled = false;
bool gOwnAltStack = false;
// Big enough for backtrace() plus the writes; SIGSTKSZ is no longer a constant in glibc.
alignas(16) char gAltStack[64 * 1024];
// Only the first crashing thread reports; the rest just die with the process.
std::atomic<bool> gReporting{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Everything below runs inside the signal handler: only write(), backtrace_symbols_fd(),
// sigaction() and raise(). No allocation, no stdio, no locks.
void WriteRaw(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

size_t AppendText(char* out, size_t at, size_t cap, const char* text) {
  while (*text != '\0' && at < cap) out[at++] = *text++;
  return at;
}

size_t AppendNumber(char* out, size_t at, size_t cap, int value) {
  char digits[12];
  int n = 0;
  unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0 && at < cap) out[at++] = '-';
  while (n > 0 && at < cap) out[at++] = digits[--n];
  return at;
}

const char* SignalName(int sig) {
  for (const SignalInfo& s : kSignals)
    if (s.number == sig) return s.name;
  return "unknown";
}

void OnCrash(int sig) {
  if (!gReporting.exchange(true)) {
    char line[64];
    size_t len = 0;
    len = AppendText(line, len, sizeof line, "Crash: signal ");
    len = AppendNumber(line, len, sizeof line, sig);
    len = AppendText(line, len, sizeof line, " (");
    len = AppendText(line, len, sizeof line, SignalName(sig));
    len = AppendText(line, len, sizeof line, ")\n");

    void* frames[kMaxFrames];
    int frameCount = backtrace(frames, kMaxFrames);

    const int fds[] = {Log::FileDescriptor(), STDERR_FILENO};
    for (int fd : fds) {
      if (fd < 0) continue;
      WriteRaw(fd, line, len);
      backtrace_symbols_fd(frames, frameCount, fd);
    }
  }

  // The signal stays blocked until we return, so the re-raised one is delivered with the
  // default action as soon as the handler exits. A hardware fault simply faults again.
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);
}

}  // namespace

void CrashHandler::Install() {
  if (gInstalled) return;

  // The first backtrace() call loads libgcc and may allocate; do it now, not mid-crash.
  void* warmup[1];
  backtrace(warmup, 1);

  // Keep a signal stack someone else (e.g. a sanitizer runtime) already set up.
  stack_t current;
  gOwnAltStack = false;
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t altStack;
    altStack.ss_sp = gAltStack;
    altStack.ss_size = sizeof gAltStack;
    altStack.ss_flags = 0;
    gOwnAltStack = sigaltstack(&altStack, nullptr) == 0;
  }

  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnCrash;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i].number, &action, &gPrevious[i]);

  gReporting.store(false);
  gInstalled = true;
}

void CrashHandler::Uninstall() {
  if (!gInstalled) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i].number, &gPrevious[i], nullptr);
  if (gOwnAltStack) {
    stack_t disable;
    std::memset(&disable, 0, sizeof disable);
    disable.ss_flags = SS_DISABLE;
    sigaltstack(&disable, nullptr);
    gOwnAltStack = false;
  }
  gInstalled = false;
}

}  // namespace gs
#endif  // __EMSCRIPTEN__
