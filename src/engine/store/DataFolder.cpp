/*
 * Opens the data folder, creating it if needed, and holds an exclusive lock on it for as long as
 * the DataFolder lives. Open returns null with an error when the folder is unusable or locked
 * elsewhere, and a read-only folder with a reason when existing preferences can be read but not
 * saved.
 */
#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gs {

namespace {

namespace fs = std::filesystem;

// Effective permissions, as the process will meet them when it writes.
bool CanWrite(const fs::path& p, std::string& why) {
  if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) == 0) return true;
  why = std::strerror(errno);
  return false;
}

}  // namespace

std::unique_ptr<DataFolder> DataFolder::Open(const fs::path& dir, std::string& error) {
  const std::string name = "the data folder " + dir.string();
  std::error_code ec;
  fs::file_status st = fs::status(dir, ec);
  if (fs::exists(st) && !fs::is_directory(st)) {
    error = name + " is a file, not a folder";
    return nullptr;
  }
  if (!fs::exists(st)) {
    fs::create_directories(dir, ec);
    if (ec) {
      error = name + " cannot be created: " + ec.message();
      return nullptr;
    }
  }
  // The lock belongs to this open descriptor, so it stays open; O_CLOEXEC stops programs started
  // with exec from keeping the lock alive.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = name + " cannot be opened: " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int e = errno;
    ::close(fd);
    error = e == EWOULDBLOCK ? name + " is in use by another running game; close it or pass another --data-dir"
                             : name + " cannot be locked: " + std::strerror(e);
    return nullptr;
  }
  // The folder owns the descriptor from here on, so the early return below closes it and releases
  // the lock.
  std::unique_ptr<DataFolder> folder(new DataFolder(dir, fd));
  std::string why;
  const fs::path prefs = dir / "prefs.db";
  const bool hasPrefs = fs::is_regular_file(prefs, ec);
  if (!CanWrite(dir, why)) {
    // Nothing to read and nothing can be saved: a run there would be lost entirely.
    if (!hasPrefs) {
      error = name + " cannot be written: " + why;
      return nullptr;
    }
    folder->writable_ = false;
    folder->readOnlyReason_ = name + " cannot be written (" + why + ")";
  } else if (hasPrefs && !CanWrite(prefs, why)) {
    // A writable folder can still hold a preferences file that is not.
    folder->writable_ = false;
    folder->readOnlyReason_ = prefs.string() + " cannot be written (" + why + ")";
  }
  return folder;
}

DataFolder::~DataFolder() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace gs
