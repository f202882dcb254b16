#include "engine/diag/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <ctime>
#include <system_error>

namespace gs {

namespace {

std::mutex gMutex;
// Atomic so the crash handler can read it without taking the mutex.
std::atomic<int> gFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
std::filesystem::path gFilePath;
bool gEcho = true;
std::vector<Log::Capture*> gCaptures;
std::string gFirstLine;  // stamped, with its newline

// "2027-01-04T12:57:22.123Z " in UTC from the wall clock: a log is read beside other
// programs' logs and across runs, so it carries real time, not game time. Writes exactly
// kStampSize characters, allocating nothing.
constexpr size_t kStampSize = 25;
void Stamp(char* out) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm utc{};
  ::gmtime_r(&now.tv_sec, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ ", (utc.tm_year + 1900) % 10000,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(now.tv_nsec / 1000000));
  std::memcpy(out, text, kStampSize);
}

void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // Nowhere left to report a failing log write.
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

void Log::Info(std::string_view line) { Write({}, line); }

void Log::Error(std::string_view line) { Write("ERROR: ", line); }

void Log::Begin(std::string_view firstLine) {
  std::lock_guard lock(gMutex);
  gFirstLine.clear();
  if (firstLine.empty()) return;
  gFirstLine.resize(kStampSize);
  Stamp(gFirstLine.data());
  gFirstLine.append(firstLine).push_back('\n');
  if (int fd = gFd.load(); fd >= 0) WriteAll(fd, gFirstLine.data(), gFirstLine.size());
}

void Log::Write(std::string_view prefix, std::string_view line) {
  std::lock_guard lock(gMutex);
  for (Capture* capture : gCaptures) capture->lines_.emplace_back(std::string(prefix).append(line));
  // A line is put together in a buffer kept under the lock (a longer one in a string of its
  // own), so logging in the middle of play allocates nothing, and goes out in one write.
  static char buffer[1024];
  const size_t size = kStampSize + prefix.size() + line.size() + 1;
  std::string longer;
  char* text = buffer;
  if (size > sizeof buffer) {
    longer.resize(size);
    text = longer.data();
  }
  Stamp(text);
  if (!prefix.empty()) std::memcpy(text + kStampSize, prefix.data(), prefix.size());
  if (!line.empty()) std::memcpy(text + kStampSize + prefix.size(), line.data(), line.size());
  text[size - 1] = '\n';
  if (gEcho) WriteAll(STDERR_FILENO, text, size);
  int fd = gFd.load();
  if (fd >= 0) WriteAll(fd, text, size);
}

void Log::OpenFile(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  CloseFile();

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    Error("Log: cannot create " + dataDir.string() + ": " + ec.message());
    return;
  }

  // Missing older files are normal on the first runs, so rename errors are ignored.
  const fs::path current = dataDir / "log.txt";
  const fs::path previous = dataDir / "log.1.txt";
  const fs::path oldest = dataDir / "log.2.txt";
  fs::remove(oldest, ec);
  fs::rename(previous, oldest, ec);
  fs::rename(current, previous, ec);

  OpenAt(current);
}

void Log::OpenExactFile(const std::filesystem::path& file) {
  CloseFile();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  OpenAt(file);
}

void Log::OpenAt(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Error("Log: cannot open " + file.string() + ": " + std::strerror(errno));
    return;
  }
  std::lock_guard lock(gMutex);
  WriteAll(fd, gFirstLine.data(), gFirstLine.size());
  gFilePath = file;
  gFd.store(fd);
}

void Log::CloseFile() {
  std::lock_guard lock(gMutex);
  int fd = gFd.exchange(-1);
  if (fd >= 0) ::close(fd);
  gFilePath.clear();
}

std::filesystem::path Log::FilePath() {
  std::lock_guard lock(gMutex);
  return gFilePath;
}

int Log::FileDescriptor() { return gFd.load(); }

void Log::SetEcho(bool toStderr) {
  std::lock_guard lock(gMutex);
  gEcho = toStderr;
}

Log::Capture::Capture() {
  std::lock_guard lock(gMutex);
  gCaptures.push_back(this);
}

Log::Capture::~Capture() {
  std::lock_guard lock(gMutex);
  gCaptures.erase(std::remove(gCaptures.begin(), gCaptures.end(), this), gCaptures.end());
}

int Log::Capture::count(std::string_view substring) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(substring) != std::string::npos;
  }));
}

void Log::Capture::clear() {
  std::lock_guard lock(gMutex);
  lines_.clear();
}

}  // namespace gs
