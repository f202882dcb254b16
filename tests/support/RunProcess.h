#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace gs::test {

struct ProcessResult {
  int exitCode = -1;  // -1 if it did not exit normally
  int signal = 0;
  std::string out, err;
};

// A program started with arguments directly (no shell), its stdout and stderr captured,
// running until Wait(). extraEnv entries ("NAME=value") override inherited variables of
// the same name.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnv = {});
  ~ChildProcess();  // kills and reaps a child still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void Signal(int sig) const;
  // What it wrote to stderr so far.
  std::string ErrSoFar() const;
  ProcessResult Wait();

 private:
  pid_t pid_ = -1;
  char outPath_[32] = "/tmp/gs-proc-out-XXXXXX";
  char errPath_[32] = "/tmp/gs-proc-err-XXXXXX";
  int outFd_ = -1, errFd_ = -1;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

// The same, as the unprivileged user "nobody" when the tests run as root, so file
// permissions apply to the program as they would to a player.
ProcessResult RunProcessUnprivileged(const std::string& program, const std::vector<std::string>& args);

}  // namespace gs::test
