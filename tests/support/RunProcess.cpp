/*
 * Runs a program with its stdout and stderr sent to two temporary files, so the child cannot stall
 * on a full pipe while nobody reads. The constructor spawns it, Wait() reaps it and then reads
 * both files, and the destructor kills a child not yet waited for and deletes the files. These
 * steps share pid_, which is above 0 only while a child is left to reap.
 */
#include "support/RunProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace gs::test {

namespace {
// Opens the path afresh, so reading starts at byte 0 and leaves the child's write offset alone.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv) {
  outFd_ = mkstemp(outPath_);
  errFd_ = mkstemp(errPath_);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, outFd_, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&fa, errFd_, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<std::string> argvStore = {program};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers aim into argvStore's strings, so the store must not grow after this.
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  // An extra NAME=value replaces the inherited NAME (getenv takes the first match).
  auto nameOf = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    std::string kv(*e);
    bool replaced = false;
    // Whole names are compared: PATH=/x replaces PATH=/bin but leaves PATHEXT alone.
    for (const std::string& x : extraEnv) replaced = replaced || nameOf(x) == nameOf(kv);
    if (!replaced) envStore.push_back(std::move(kv));
  }
  envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  // On failure pid_ stays -1, so Signal() does nothing and Wait() returns exitCode -1.
  if (posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&fa);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
  unlink(outPath_);
  unlink(errPath_);
}

void ChildProcess::Signal(int sig) const {
  if (pid_ > 0) kill(pid_, sig);
}

std::string ChildProcess::ErrSoFar() const { return Slurp(errPath_); }

ProcessResult ChildProcess::Wait() {
  ProcessResult r;
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once reaped, the pid may be reused; clearing it keeps Signal() and the destructor off
    // another process.
    pid_ = -1;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  }
  r.out = Slurp(outPath_);
  r.err = Slurp(errPath_);
  return r;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv) {
  // The temporary lives until the result is built, so its files are still there to read.
  return ChildProcess(program, args, extraEnv).Wait();
}

ProcessResult RunProcessUnprivileged(const std::string& program, const std::vector<std::string>& args) {
  if (geteuid() != 0) return RunProcess(program, args);
  // setpriv execs the program in its own place, so the exit code and signal are the program's.
  std::vector<std::string> wrapped = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
  wrapped.insert(wrapped.end(), args.begin(), args.end());
  return RunProcess("/usr/bin/setpriv", wrapped);
}

}  // namespace gs::test
