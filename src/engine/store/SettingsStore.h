#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gs {

// The game's only persistence: int and string values under case-sensitive keys, kept in
// a SQLite file. Everything is loaded at open; writes change memory at once and reach the
// disk only after Save(). With the Thread writer, Save() copies the changed keys into a kept
// buffer and a writer thread commits them (saves that arrive while it is busy go out
// together), so no frame waits on an fsync; Flush() waits for it. The Inline writer commits
// inside Save() (the web build, which has no threads). All calls from one thread.
//
// A file at the path that is not one of ours (not SQLite, damaged, or someone else's
// database) is moved aside, never overwritten, and the store starts empty.
class SettingsStore {
public:
  // ReadOnly reads what the file holds and never writes it (a read-only data folder); None
  // keeps values in memory only (a data folder that could not be used at all).
  enum class Access { ReadWrite, ReadOnly, None };
  enum class Writer { Thread, Inline };
#ifdef __EMSCRIPTEN__
  static constexpr Writer kDefaultWriter = Writer::Inline;
#else
  static constexpr Writer kDefaultWriter = Writer::Thread;
#endif

  explicit SettingsStore(std::filesystem::path file, Access access = Access::ReadWrite,
                         Writer writer = kDefaultWriter);
  // Waits for what was handed to the writer; changes never handed over (no Save()) are dropped.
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

  // Hands the keys changed since the last save to the writer, which commits them in one
  // transaction. A failed commit is logged and kept for the next save to retry. Inline: the
  // commit happens here, and false means it failed. Thread: false only when nothing can
  // ever be saved (see canSave()).
  bool Save();
  // Save(), then waits until the writer has committed everything handed to it. True when
  // all of it is on disk (quit, going to the background, stop signals).
  bool Flush();
  // Called after every save that wrote something (the browser build copies the data
  // folder into the page's storage then).
  void SetOnSaved(std::function<void()> listener) { onSaved_ = std::move(listener); }
  // False when Save() can never succeed: a read-only or missing store.
  bool canSave() const { return access_ == Access::ReadWrite && db_ != nullptr; }

  std::filesystem::path path() const { return path_; }
  // Keys set or deleted and not yet known to be on disk (handed over or not).
  size_t pendingCount() const;
  // Save() calls that handed changes over, since the store was opened.
  long saveCount() const { return saves_; }
  Writer writer() const { return writer_; }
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
    // Where this key sits in the batch being filled, while that batch is the same one.
    uint32_t batchRound = 0;
    uint32_t batchSlot = 0;
  };
  // One key's change as the writer commits it. Slots are reused from save to save (the
  // strings keep their room), so handing over changes of known keys allocates nothing.
  struct Change {
    std::string key;
    bool present = false;
    bool isInt = true;
    int ival = 0;
    std::string sval;
  };
  struct Batch {
    std::vector<Change> slots;
    size_t size = 0;
    Change& Add();
    Change* Find(const std::string& key);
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
  void HandOver();
  void StartWriter();
  void WriterLoop();
  // Takes the handed-over changes into the commit batch (the writer's side); false if none.
  bool TakeIncoming();
  bool Commit(const Batch& batch);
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
  long saves_ = 0;
  Writer writer_ = kDefaultWriter;

  // Shared with the writer under mutex_: incoming_ is filled by Save(), writing_ is what the
  // writer commits (kept after a failure, merged with newer changes, until it goes through).
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  Batch incoming_;
  Batch writing_;
  uint32_t round_ = 1;         // bumped whenever incoming_ is taken by the writer
  uint64_t handed_ = 0;        // hand-overs so far
  uint64_t committed_ = 0;     // hand-overs known to be on disk
  uint64_t attempted_ = 0;     // hand-overs the writer has tried
  bool retry_ = false;         // a failed batch should be tried again now
  bool busy_ = false;          // the writer holds a batch outside the lock
  bool stop_ = false;
  std::thread thread_;
  std::function<void()> onSaved_;
};

}  // namespace gs
