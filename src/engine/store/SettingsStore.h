#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace gs {

// The game's only persistence: int and string values under case-sensitive keys, kept in
// a SQLite file. Everything is loaded at open; writes change memory at once and reach the
// disk only on Save(), so the caller decides when to pay for an fsync. Single-threaded.
//
// A file at the path that is not one of ours (not SQLite, damaged, or someone else's
// database) is moved aside, never overwritten, and the store starts empty.
class SettingsStore {
public:
  // ReadOnly reads what the file holds and never writes it (a read-only data folder); None
  // keeps values in memory only (a data folder that could not be used at all).
  enum class Access { ReadWrite, ReadOnly, None };

  explicit SettingsStore(std::filesystem::path file, Access access = Access::ReadWrite);
  // Does not save: unsaved changes are dropped.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Absent keys and keys holding a string read as 0 / def.
  int GetInt(const std::string& key) const;
  int GetInt(const std::string& key, int def) const;
  void SetInt(const std::string& key, int value);
  // Absent keys and keys holding an int read as def.
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the keys changed since the last successful save in one transaction. On failure
  // logs the reason, keeps them pending and returns false, so a later call can retry.
  bool Save();
  // Called after every save that wrote something (the browser build copies the data
  // folder into the page's storage then).
  void SetOnSaved(std::function<void()> listener) { onSaved_ = std::move(listener); }
  // False when Save() can never succeed: a read-only or missing store.
  bool canSave() const { return access_ == Access::ReadWrite && db_ != nullptr; }

  std::filesystem::path path() const { return path_; }
  // Keys set or deleted since the last successful save.
  size_t pendingCount() const { return pending_; }
  // Where an unusable file found at path() was moved to; empty if none was.
  std::filesystem::path movedAsidePath() const { return movedAside_; }

private:
  using Value = std::variant<int, std::string>;
  // A changed key is marked in place rather than listed apart, so that changing a value
  // the store already holds allocates nothing (play writes charges and balances). A
  // deleted key stays, absent, until the save that removes it from the file.
  struct Entry {
    Value value;
    bool present = true;
    bool pending = false;
  };

  void Open();
  void OpenReadOnly();
  bool OpenConnection(int flags);
  void CloseConnection();
  // Empty when the open file is a usable store; otherwise why it is not.
  std::string CheckFileIsOurs(bool& damaged);
  bool PrepareForUse();
  void LoadAll();
  void MoveAside(const std::string& reason);
  void Set(const std::string& key, Value value);
  void MarkPending(Entry& e);
  bool Exec(const char* sql);
  std::string LastError() const;

  std::filesystem::path path_;
  Access access_ = Access::ReadWrite;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, Entry> values_;
  size_t pending_ = 0;  // entries marked pending
  std::function<void()> onSaved_;
};

}  // namespace gs
