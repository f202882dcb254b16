#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace gs {

// The game's data folder (settings store, log), checked and locked for one running game.
// The lock is an flock on the folder itself, so it also holds on a read-only folder and
// goes away with the process however it ends.
class DataFolder {
 public:
  // Creates the folder if needed and takes its lock. Null, with `error` saying which folder
  // and why, when it is not a folder, cannot be created or opened, is in use by another
  // running game, or cannot be written and holds no progress to read.
  static std::unique_ptr<DataFolder> Open(const std::filesystem::path& dir, std::string& error);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // False when progress can be read but not saved (a read-only folder or prefs.db).
  bool writable() const { return writable_; }
  // Why it is not writable; empty when it is.
  const std::string& readOnlyReason() const { return readOnlyReason_; }

 private:
  DataFolder(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::filesystem::path path_;
  int fd_ = -1;
  bool writable_ = true;
  std::string readOnlyReason_;
};

}  // namespace gs
