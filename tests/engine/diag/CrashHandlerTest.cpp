#include "engine/diag/CrashHandler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/diag/Log.h"
#include "support/LogStamps.h"
#include "support/TempDir.h"

namespace gs {
namespace {

using test::ReadFile;

volatile int gDepthLimit = 1 << 30;  // never reached; hides the endless recursion from the compiler

__attribute__((noinline)) int OverflowStack(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth < gDepthLimit) return OverflowStack(depth + 1) + frame[0];
  return frame[0];
}

// Unmapped but not null, so the sanitizers' null checks stay out of the way and the MMU
// reports it; volatile so the compiler cannot see through it.
volatile uintptr_t gBadAddress = 0x10;

void WriteToBadAddress() { *reinterpret_cast<volatile int*>(gBadAddress) = 1; }

struct CrashCase {
  const char* label;
  int signal;
  const char* expectedLine;
  void (*crash)();
};

const CrashCase kCrashCases[] = {
    {"raise SIGSEGV", SIGSEGV, "Crash: signal 11 (SIGSEGV)", [] { raise(SIGSEGV); }},
    {"raise SIGABRT", SIGABRT, "Crash: signal 6 (SIGABRT)", [] { raise(SIGABRT); }},
    {"raise SIGFPE", SIGFPE, "Crash: signal 8 (SIGFPE)", [] { raise(SIGFPE); }},
    {"raise SIGILL", SIGILL, "Crash: signal 4 (SIGILL)", [] { raise(SIGILL); }},
    {"raise SIGBUS", SIGBUS, "Crash: signal 7 (SIGBUS)", [] { raise(SIGBUS); }},
    {"abort()", SIGABRT, "Crash: signal 6 (SIGABRT)", [] { std::abort(); }},
    {"bad write", SIGSEGV, "Crash: signal 11 (SIGSEGV)", WriteToBadAddress},
    {"stack overflow", SIGSEGV, "Crash: signal 11 (SIGSEGV)", [] { OverflowStack(0); }},
};

// Runs body in a forked child with stderr sent to stderrFile and no core dump; returns the
// child's wait status. The child never returns into the test framework.
int RunInChild(const std::filesystem::path& stderrFile, void (*body)(const std::filesystem::path&),
               const std::filesystem::path& arg) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    int fd = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    close(fd);
    Log::SetEcho(false);
    body(arg);
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// True when some line after the first one containing marker looks like a
// backtrace_symbols_fd frame ("module(symbol+off) [0xaddr]").
bool HasFrameAfter(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  if (at == std::string::npos) return false;
  std::istringstream rest(text.substr(at + marker.size()));
  std::string line;
  std::getline(rest, line);  // remainder of the marker line
  while (std::getline(rest, line))
    if (line.find("[0x") != std::string::npos) return true;
  return false;
}

const CrashCase* gCurrent = nullptr;

TEST(CrashHandlerTest, ReportsSignalAndBacktraceToLogAndStderrThenDiesOfIt) {
  for (const CrashCase& c : kCrashCases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    gCurrent = &c;
    int status = RunInChild(dir / "stderr.txt", [](const std::filesystem::path& logDir) {
      CrashHandler::Install();
      Log::OpenFile(logDir);
      Log::Info("child ready");
      gCurrent->crash();
    }, dir.path());

    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), c.signal);

    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(test::WithoutLogStamps(log).rfind("child ready\n", 0), 0u) << log;
    EXPECT_NE(log.find(std::string(c.expectedLine) + "\n"), std::string::npos) << log;
    EXPECT_TRUE(HasFrameAfter(log, c.expectedLine)) << log;

    const std::string err = ReadFile(dir / "stderr.txt");
    EXPECT_NE(err.find(std::string(c.expectedLine) + "\n"), std::string::npos) << err;
    EXPECT_TRUE(HasFrameAfter(err, c.expectedLine)) << err;
  }
}

TEST(CrashHandlerTest, UninstallRestoresThePreviousHandlers) {
  const int signals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
  for (int sig : signals) {
    SCOPED_TRACE(strsignal(sig));
    test::TempDir dir;
    static int current;
    current = sig;
    int status = RunInChild(dir / "stderr.txt", [](const std::filesystem::path& logDir) {
      struct sigaction own {};
      own.sa_handler = [](int) { _exit(42); };
      sigemptyset(&own.sa_mask);
      sigaction(current, &own, nullptr);
      CrashHandler::Install();
      CrashHandler::Uninstall();
      Log::OpenFile(logDir);
      raise(current);
    }, dir.path());

    ASSERT_TRUE(WIFEXITED(status)) << "died of signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 42);
    EXPECT_EQ(ReadFile(dir / "log.txt").find("Crash:"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "stderr.txt").find("Crash:"), std::string::npos);
  }
}

}  // namespace
}  // namespace gs
