/*
 * Loads a whole file into a string through one descriptor: open, check with fstat, then read in
 * pieces of up to 64 KB. After the open, a non-empty `why` is the sign of failure that the later
 * steps test, so callers pass it in empty.
 */
#include "engine/file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gs {

std::string RegularFile::SizeText(size_t bytes) {
  // Only whole megabytes are shortened: 8388608 gives "8 MB", while 1572864 stays "1572864 bytes".
  constexpr size_t kMb = 1024 * 1024;
  if (bytes >= kMb && bytes % kMb == 0) return std::to_string(bytes / kMb) + " MB";
  return std::to_string(bytes) + " bytes";
}

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, size_t maxBytes, std::string& out,
                                      std::string& why) {
  out.clear();
  // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return Result::Missing;
    why = std::strerror(errno);
    return Result::Refused;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) why = "it is a folder, not a file";
  else if (!S_ISREG(st.st_mode)) why = "it is not a regular file";
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes) why = "it is larger than " + SizeText(maxBytes);
  if (!why.empty()) {
    ::close(fd);
    return Result::Refused;
  }
  // The size has passed the cap check by now, so this reserves at most maxBytes.
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal can interrupt a read before any data arrives; that is a retry, not a failure.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      why = "it is larger than " + SizeText(maxBytes);
      break;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // A read that failed midway must not leave partial text in `out`.
  if (!why.empty()) {
    out.clear();
    return Result::Refused;
  }
  return Result::Ok;
}

}  // namespace gs
