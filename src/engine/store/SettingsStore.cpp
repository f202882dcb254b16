#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/diag/Log.h"

namespace gs {

namespace {

namespace fs = std::filesystem;

// PRAGMA user_version of our files: "GS" in the high half marks the file as ours, the low
// half is the format revision. Bump it whenever the schema changes.
constexpr int kFormatVersion = 0x47530001;
constexpr int kKindInt = 0;
constexpr int kKindString = 1;
// Long enough to ride out another instance's save, short enough not to stall a quit.
constexpr int kBusyTimeoutMs = 500;

bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs sql and calls onRow for each result row. Returns the first non-OK sqlite code, or
// SQLITE_OK once all rows are read.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(fs::path p, const std::string& suffix) {
  p += suffix;
  return p;
}

// Files that do not even start like SQLite are rejected before SQLite opens them: given a
// stray -wal beside such a file, SQLite would rebuild its -shm, touching files we move aside.
// Empty and unreadable files are left for SQLite to judge.
bool IsNonEmptyNonSqliteFile(const fs::path& p) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminator
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  std::streamsize got = in.gcount();
  return got > 0 && (got != static_cast<std::streamsize>(sizeof header) ||
                     std::memcmp(header, kMagic, sizeof kMagic) != 0);
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Access access, Writer writer)
    : path_(std::move(file)), access_(access), writer_(writer) {
#ifdef __EMSCRIPTEN__
  writer_ = Writer::Inline;  // no threads there
#endif
  if (access_ == Access::ReadWrite) Open();
  else if (access_ == Access::ReadOnly) OpenReadOnly();
  if (writer_ == Writer::Thread && access_ == Access::ReadWrite && db_) StartWriter();
}

void SettingsStore::StartWriter() {
#ifndef __EMSCRIPTEN__
  thread_ = std::thread([this] { WriterLoop(); });
#endif
}

// Never writes: no WAL set-up, no table creation, nothing moved aside.
void SettingsStore::OpenReadOnly() {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return;
  auto tryOpen = [&](const std::string& name, int flags) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      CloseConnection();
      return std::string("cannot open");
    }
    sqlite3_extended_result_codes(db_, 1);
    bool damaged = false;
    std::string problem = CheckFileIsOurs(damaged);
    if (!problem.empty()) CloseConnection();
    return problem;
  };
  std::string problem = tryOpen(path_.string(), SQLITE_OPEN_READONLY);
  if (!problem.empty()) {
    // A WAL database in a folder we cannot write has no -shm to share; as the folder's
    // lock holder we may read it as an unchanging file.
    std::string uri = "file:";
    for (unsigned char c : path_.string()) {
      if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
        uri += static_cast<char>(c);
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        uri += hex;
      }
    }
    problem = tryOpen(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  if (!problem.empty()) {
    Log::Error("SettingsStore: cannot read " + path_.string() + " (" + problem + "); starting with empty settings");
    return;
  }
  LoadAll();
}

SettingsStore::~SettingsStore() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();  // the writer commits what it was handed and closes the database
  }
  CloseConnection();
}

void SettingsStore::Open() {
  std::error_code ec;
  if (path_.has_parent_path()) {
    fs::create_directories(path_.parent_path(), ec);
    if (ec) {
      Log::Error("SettingsStore: cannot create " + path_.parent_path().string() + ": " +
                 ec.message() + "; settings will not be saved");
      return;
    }
  }

  fs::file_status status = fs::status(path_, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) {
      Log::Error("SettingsStore: " + path_.string() +
                 " is not a regular file; settings will not be saved");
      return;
    }
    bool damaged = false;
    std::string problem;
    if (IsNonEmptyNonSqliteFile(path_)) {
      damaged = true;
      problem = "not a SQLite database";
    } else if (fs::file_size(path_, ec) == 0 && Exists(WithSuffix(path_, "-wal"))) {
      // We never leave a WAL beside an empty file, and SQLite would delete this one.
      damaged = true;
      problem = "empty database with a leftover -wal";
    } else {
      if (!OpenConnection(SQLITE_OPEN_READWRITE)) return;
      problem = CheckFileIsOurs(damaged);
      // SQLite quietly opens read-only what it may not write; every save would then fail.
      if (problem.empty() && sqlite3_db_readonly(db_, "main") == 1) {
        if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) == 0) {
          damaged = true;  // writable on disk, so the header forbids it: a newer or damaged format
          problem = "its header allows reading only";
        } else {
          Log::Error("SettingsStore: " + path_.string() + " cannot be written; settings will not be saved");
          access_ = Access::ReadOnly;
          LoadAll();
          return;
        }
      }
    }
    if (!problem.empty()) {
      CloseConnection();
      if (!damaged) {
        // Locked or unreadable is not proof the file is bad: leave it alone.
        Log::Error("SettingsStore: cannot read " + path_.string() + " (" + problem +
                   "); settings will not be saved");
        return;
      }
      MoveAside(problem);
      if (movedAside_.empty()) return;
    }
  }

  if (!db_ && !OpenConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return;
  if (!PrepareForUse()) {
    Log::Error("SettingsStore: cannot set up " + path_.string() + ": " + LastError() +
               "; settings will not be saved");
    CloseConnection();
    return;
  }
  LoadAll();
}

bool SettingsStore::OpenConnection(int flags) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("SettingsStore: cannot open " + path_.string() + ": " +
               (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + "; settings will not be saved");
    CloseConnection();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return true;
}

void SettingsStore::CloseConnection() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string SettingsStore::CheckFileIsOurs(bool& damaged) {
  damaged = false;
  auto failure = [&](int rc) {
    damaged = IsDamageCode(rc);
    return LastError();
  };

  // Closing this connection must not checkpoint a foreign WAL into its main file: if the
  // file is moved aside it should go exactly as found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string check;
  int rc = Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnString(s, 0);
  });
  if (rc != SQLITE_OK) return failure(rc);
  if (check != "ok") {
    damaged = true;
    // The report is multi-line and can be long; the first finding is enough for the log.
    size_t firstFinding = check.find("\nOn ");
    if (firstFinding != std::string::npos) check.erase(0, firstFinding + 1);
    check = check.substr(0, check.find('\n'));
    return "integrity check failed: " + check;
  }

  long long version = 0;
  rc = Query(db_, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int64(s, 0); });
  if (rc != SQLITE_OK) return failure(rc);
  std::vector<std::string> tables;
  int schemaEntries = 0;
  rc = Query(db_, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
    ++schemaEntries;
    std::string name = ColumnString(s, 1);
    if (ColumnString(s, 0) == "table" && name.rfind("sqlite_", 0) != 0) tables.push_back(name);
  });
  if (rc != SQLITE_OK) return failure(rc);

  // A database with nothing in it (e.g. a zero-byte file) holds nothing to keep.
  if (version == 0 && schemaEntries == 0) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
  }
  damaged = true;
  if (version != kFormatVersion) return "user_version " + std::to_string(version) + " is not ours";
  if (tables != std::vector<std::string>{"prefs"}) return "unexpected tables";

  std::string columns;
  rc = Query(db_, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
    columns += ColumnString(s, 1) + ",";
  });
  if (rc != SQLITE_OK) return failure(rc);
  if (columns != "key,kind,ival,sval,") return "unexpected prefs columns";

  damaged = false;
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

bool SettingsStore::PrepareForUse() {
  std::string mode;
  if (Query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = ColumnString(s, 0); }) !=
      SQLITE_OK)
    return false;
  if (mode != "wal")
    Log::Error("SettingsStore: " + path_.string() + " cannot use WAL, journal mode is " + mode);
  if (!Exec("PRAGMA synchronous=FULL")) return false;

  long long version = 0;
  if (Query(db_, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int64(s, 0); }) !=
      SQLITE_OK)
    return false;
  if (version == 0) {
    const std::string create =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
        " ival INTEGER, sval TEXT);"
        "PRAGMA user_version=" + std::to_string(kFormatVersion) + ";"
        "COMMIT;";
    if (!Exec(create.c_str())) {
      if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
      return false;
    }
  }

  return sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4)"
                            " ON CONFLICT(key) DO UPDATE SET"
                            " kind = excluded.kind, ival = excluded.ival, sval = excluded.sval",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) == SQLITE_OK;
}

void SettingsStore::LoadAll() {
  int unreadable = 0;
  int rc = Query(db_, "SELECT key, kind, ival, sval FROM prefs", [&](sqlite3_stmt* s) {
    std::string key = ColumnString(s, 0);
    long long kind = sqlite3_column_int64(s, 1);
    if (kind == kKindInt && sqlite3_column_type(s, 2) == SQLITE_INTEGER) {
      long long v = sqlite3_column_int64(s, 2);
      if (v >= INT_MIN && v <= INT_MAX) {
        values_[key].value = static_cast<int>(v);
        return;
      }
    } else if (kind == kKindString && sqlite3_column_type(s, 3) != SQLITE_NULL) {
      values_[key].value = ColumnString(s, 3);
      return;
    }
    ++unreadable;
  });
  if (rc != SQLITE_OK)
    Log::Error("SettingsStore: reading " + path_.string() + " failed: " + LastError());
  // Such rows stay on disk untouched unless the game writes the same key again.
  if (unreadable > 0)
    Log::Error("SettingsStore: ignored " + std::to_string(unreadable) + " unreadable rows in " +
               path_.string());
}

void SettingsStore::MoveAside(const std::string& reason) {
  const fs::path base = WithSuffix(path_, ".damaged-" + TimeStamp());
  fs::path target = base;
  for (int n = 1; Exists(target) || Exists(WithSuffix(target, "-wal")) ||
                  Exists(WithSuffix(target, "-shm"));
       ++n)
    target = WithSuffix(base, "-" + std::to_string(n));

  std::error_code ec;
  fs::rename(path_, target, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (ec) break;
    fs::path side = WithSuffix(path_, suffix);
    // Moved with the main file: a stale -wal beside a fresh database would be replayed into it.
    if (Exists(side)) fs::rename(side, WithSuffix(target, suffix), ec);
  }
  if (ec) {
    Log::Error("SettingsStore: " + path_.string() + " is not a usable settings file (" + reason +
               ") and moving it to " + target.string() + " failed: " + ec.message() +
               "; settings will not be saved");
    return;
  }
  movedAside_ = target;
  Log::Error("SettingsStore: " + path_.string() + " is not a usable settings file (" + reason +
             "); moved it to " + target.string() + " and starting with empty settings");
}

int SettingsStore::GetInt(const std::string& key) const { return GetInt(key, 0); }

int SettingsStore::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.present) return def;
  const int* v = std::get_if<int>(&it->second.value);
  return v ? *v : def;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.present) return def;
  const std::string* v = std::get_if<std::string>(&it->second.value);
  return v ? *v : def;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.present;
}

void SettingsStore::MarkPending(Entry& e) {
  if (e.pending) return;
  e.pending = true;
  ++pending_;
}

void SettingsStore::DeleteKey(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.present) return;
  it->second.present = false;
  it->second.value = Value{};
  MarkPending(it->second);
}

void SettingsStore::DeleteAll() {
  for (auto& [key, e] : values_)
    if (e.present) {
      e.present = false;
      e.value = Value{};
      MarkPending(e);
    }
}

void SettingsStore::Set(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    MarkPending(values_.emplace(key, Entry{std::move(value)}).first->second);
    return;
  }
  Entry& e = it->second;
  // Menus re-apply unchanged values a lot; those must not make the next save do work.
  if (e.present && e.value == value) return;
  e.value = std::move(value);
  e.present = true;
  MarkPending(e);
}

SettingsStore::Change& SettingsStore::Batch::Add() {
  if (size == slots.size()) slots.emplace_back();
  return slots[size++];
}

SettingsStore::Change* SettingsStore::Batch::Find(const std::string& key) {
  for (size_t i = 0; i < size; ++i)
    if (slots[i].key == key) return &slots[i];
  return nullptr;
}

size_t SettingsStore::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_ + incoming_.size + writing_.size;
}

// Copies every pending entry into the batch being filled: a key handed over again before
// the writer took the batch overwrites its own slot, so the batch never holds more than the
// keys that changed. Deleted entries leave memory here; the batch carries their removal.
void SettingsStore::HandOver() {
  std::lock_guard lock(mutex_);
  for (auto it = values_.begin(); it != values_.end();) {
    Entry& e = it->second;
    if (!e.pending) {
      ++it;
      continue;
    }
    Change* c = nullptr;
    if (e.batchRound == round_) {
      c = &incoming_.slots[e.batchSlot];
    } else {
      e.batchRound = round_;
      e.batchSlot = static_cast<uint32_t>(incoming_.size);
      c = &incoming_.Add();
      c->key.assign(it->first);
    }
    c->present = e.present;
    if (e.present) {
      if (const int* i = std::get_if<int>(&e.value)) {
        c->isInt = true;
        c->ival = *i;
      } else {
        c->isInt = false;
        c->sval.assign(std::get<std::string>(e.value));
      }
    }
    e.pending = false;
    it = e.present ? std::next(it) : values_.erase(it);
  }
  pending_ = 0;
  ++handed_;
}

bool SettingsStore::TakeIncoming() {
  if (incoming_.size > 0) {
    // Copied rather than swapped, so each side keeps its own warmed slots. A batch that
    // failed goes again with the newer changes over it.
    const bool merge = writing_.size > 0;
    {
      for (size_t i = 0; i < incoming_.size; ++i) {
        const Change& in = incoming_.slots[i];
        Change* w = merge ? writing_.Find(in.key) : nullptr;
        if (!w) {
          w = &writing_.Add();
          w->key.assign(in.key);
        }
        w->present = in.present;
        w->isInt = in.isInt;
        w->ival = in.ival;
        w->sval.assign(in.sval);
      }
      incoming_.size = 0;
    }
    ++round_;
  }
  return writing_.size > 0;
}

bool SettingsStore::Save() {
  if (pending_ == 0) {
    std::lock_guard lock(mutex_);
    if (incoming_.size == 0 && writing_.size == 0) return true;
  }
  if (access_ != Access::ReadWrite) return false;  // said once, when the store was opened
  if (!db_) {
    Log::Error("SettingsStore: cannot save " + path_.string() + ": no database is open");
    return false;
  }
  if (pending_ > 0) {
    HandOver();
    ++saves_;
  }
  if (writer_ == Writer::Inline) {
    std::lock_guard lock(mutex_);
    if (!TakeIncoming()) return true;
    attempted_ = handed_;
    if (!Commit(writing_)) return false;
    writing_.size = 0;
    committed_ = handed_;
    return true;
  }
  {
    std::lock_guard lock(mutex_);
    if (writing_.size > 0 && !busy_) retry_ = true;  // a failed batch goes again with this one
  }
  wake_.notify_one();
  return true;
}

bool SettingsStore::Flush() {
  if (!Save()) return false;
  if (writer_ == Writer::Inline || !thread_.joinable()) return true;
  std::unique_lock lock(mutex_);
  const uint64_t target = handed_;
  done_.wait(lock, [&] { return attempted_ >= target && !busy_ && !retry_ && incoming_.size == 0; });
  return committed_ >= target && writing_.size == 0;
}

void SettingsStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || retry_ || incoming_.size > 0; });
    retry_ = false;
    const uint64_t upTo = handed_;
    if (!TakeIncoming()) {
      attempted_ = committed_ = upTo;
      done_.notify_all();
      if (stop_) break;
      continue;
    }
    busy_ = true;
    lock.unlock();
    const bool ok = Commit(writing_);
    lock.lock();
    busy_ = false;
    attempted_ = upTo;
    if (ok) {
      writing_.size = 0;
      committed_ = upTo;
    }
    done_.notify_all();
    // At close a failed batch has had its last try; anything newer still goes.
    if (stop_ && (!ok || incoming_.size == 0)) break;
  }
  lock.unlock();
  // Closing checkpoints the WAL: that fsync belongs on this thread too.
  CloseConnection();
}

bool SettingsStore::Commit(const Batch& batch) {
  std::string error;
  if (!Exec("BEGIN IMMEDIATE")) {
    error = LastError();
  } else {
    for (size_t i = 0; i < batch.size; ++i) {
      const Change& c = batch.slots[i];
      sqlite3_stmt* stmt = c.present ? upsert_ : erase_;
      sqlite3_bind_text(stmt, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
      if (c.present) {
        if (c.isInt) {
          sqlite3_bind_int(stmt, 2, kKindInt);
          sqlite3_bind_int(stmt, 3, c.ival);
          sqlite3_bind_null(stmt, 4);
        } else {
          sqlite3_bind_int(stmt, 2, kKindString);
          sqlite3_bind_null(stmt, 3);
          sqlite3_bind_text(stmt, 4, c.sval.data(), static_cast<int>(c.sval.size()), SQLITE_STATIC);
        }
      }
      int rc = sqlite3_step(stmt);
      if (rc != SQLITE_DONE) error = LastError();
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      if (!error.empty()) break;
    }
    if (error.empty() && !Exec("COMMIT")) error = LastError();
    if (!error.empty() && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  }
  if (!error.empty()) {
    Log::Error("SettingsStore: saving " + path_.string() + " failed: " + error);
    return false;
  }
  if (onSaved_) onSaved_();
  return true;
}

bool SettingsStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SettingsStore::LastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

}  // namespace gs
