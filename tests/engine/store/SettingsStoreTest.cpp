/*
 * Drives SettingsStore against a real SQLite file: values change in memory, Save or Flush carries
 * the changed keys to the prefs table, and a store reopened on the file shows what was committed.
 * RawDb works behind the store's back to hold locks, plant rows and triggers, and read the table,
 * while Log::Capture shows what was reported. Cases that run with both writers mostly end in
 * Flush, because its result tells whether the commit went through, whereas Save with the writer
 * thread only hands the batch over. Inner blocks close one store before the next opens the same
 * file.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <random>
#include <regex>

#include "engine/diag/Log.h"
#include "support/AllocationHook.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// A second, plain connection to the same file, for arranging what the store will find.
class RawDb {
public:
  explicit RawDb(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "open " << file;
    // A statement that meets the store's own commit waits up to two seconds for the lock instead
    // of failing at once.
    sqlite3_busy_timeout(db_, 2000);
  }
  ~RawDb() { sqlite3_close(db_); }
  // A copy would close the same connection twice.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // Runs every statement in the string, so one call can create a table and fill it. SQLite
  // allocates the error message, which is why sqlite3_free releases it; it stays null on success,
  // and freeing null does nothing.
  void Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
      ADD_FAILURE() << sql << ": " << (message ? message : "?");
    sqlite3_free(message);
  }
  // Gives the first column of the first row. A query that fails or finds no row records a test
  // failure and gives -1, which no count can be.
  long long QueryInt(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    long long v = -1;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      v = sqlite3_column_int64(stmt, 0);
    else
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    // Finalizing ends the read, so this connection keeps no lock that could get in the way of the
    // store's next save. It accepts the null statement left by a failed prepare.
    sqlite3_finalize(stmt);
    return v;
  }

private:
  sqlite3* db_ = nullptr;
};

// Every case runs with the writer thread and with the inline writer of the web build.
class SettingsStoreTest : public ::testing::TestWithParam<SettingsStore::Writer> {
protected:
  // For TEST_P cases only: a TEST_F on this fixture has no parameter, so it must name its writer
  // itself.
  SettingsStore::Writer mode() const { return GetParam(); }
  static constexpr SettingsStore::Access kRW = SettingsStore::Access::ReadWrite;

  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  // Declared before the file path, whose initializer uses it. The "prefs" folder does not exist at
  // first, so opening the store has to create it along with the file.
  test::TempDir dir;
  const fs::path file = dir / "prefs" / "settings.db";
};

// Opening is enough to create the file, but reading with a default stores nothing: the default 7
// given for "volume" leaves the pending count at 0.
TEST_P(SettingsStoreTest, AbsentKeysReadAsDefaults) {
  SettingsStore store(file, kRW, mode());
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(store.path(), file);
  EXPECT_TRUE(store.movedAsidePath().empty());
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_EQ(store.GetInt("volume"), 0);
  EXPECT_EQ(store.GetInt("volume", 7), 7);
  EXPECT_EQ(store.GetString("name"), "");
  EXPECT_EQ(store.GetString("name", "player"), "player");
  EXPECT_EQ(store.pendingCount(), 0u);
}

// A key holds one kind of value, and a read of the other kind gives the default, not a conversion:
// "a" ends as the int 5, so GetString gives "def", and "b" ends as text, so GetInt gives 0 or the
// 9 passed in.
TEST_P(SettingsStoreTest, IntAndStringReplaceEachOtherAlsoOnDisk) {
  {
    SettingsStore store(file, kRW, mode());
    store.SetString("a", "text");
    store.SetInt("a", 5);  // int over string
    store.SetInt("b", 5);
    store.SetString("b", "text");  // string over int
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(file, kRW, mode());
  EXPECT_EQ(store.GetInt("a"), 5);
  EXPECT_EQ(store.GetString("a", "def"), "def");
  EXPECT_EQ(store.GetString("b"), "text");
  EXPECT_EQ(store.GetInt("b"), 0);
  EXPECT_EQ(store.GetInt("b", 9), 9);
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
}

TEST_P(SettingsStoreTest, KeysAreCaseSensitive) {
  {
    SettingsStore store(file, kRW, mode());
    store.SetInt("Volume", 1);
    store.SetInt("volume", 2);
    store.SetInt("VOLUME", 3);
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(file, kRW, mode());
  EXPECT_EQ(store.GetInt("Volume"), 1);
  EXPECT_EQ(store.GetInt("volume"), 2);
  EXPECT_EQ(store.GetInt("VOLUME"), 3);
  EXPECT_FALSE(store.HasKey("vOLUME"));
}

TEST_P(SettingsStoreTest, AwkwardKeysAndValuesRoundTrip) {
  // These strings would break SQL pasted together from text, parameter markers or C string
  // handling. The last one needs its explicit length of 10, 3 + 1 + 6 bytes, because building it
  // from the literal alone would stop at the NUL after 3.
  const std::string cases[] = {
      "'); DROP TABLE prefs;--",
      "it's \"quoted\"; twice;",
      "?1 :name @x $y %s",
      "",
      "line\nbreak\ttab",
      "snow \xE2\x98\x83 caf\xC3\xA9",
      std::string("nul\0inside", 10),
  };
  {
    SettingsStore store(file, kRW, mode());
    int i = 0;
    for (const std::string& s : cases) {
      store.SetString("str:" + s, s);  // as key and as value
      store.SetInt("int:" + s, ++i);
    }
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(file, kRW, mode());
  EXPECT_TRUE(store.movedAsidePath().empty());
  int i = 0;
  for (const std::string& s : cases) {
    // The default "missing" tells a stored empty string from a key that was lost.
    EXPECT_EQ(store.GetString("str:" + s, "missing"), s);
    EXPECT_EQ(store.GetInt("int:" + s), ++i) << s;
  }
  RawDb raw(file);
  // Seven strings, each used in a string key and an int key, make 14 rows. A smaller count would
  // mean two keys were merged or the quoted DROP TABLE ran.
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 2 * static_cast<long long>(std::size(cases)));
}

TEST_P(SettingsStoreTest, ReopenSeesSavedValuesAndNotUnsavedOnes) {
  {
    SettingsStore store(file, kRW, mode());
    store.SetInt("saved", 1);
    store.SetString("name", "kept");
    ASSERT_TRUE(store.Flush());
    // An overwrite, a new key and a delete follow the flush, so each kind of change is shown to
    // vanish when the store closes without a save.
    store.SetInt("saved", 2);
    store.SetInt("unsaved", 3);
    store.DeleteKey("name");
  }  // no Save: these changes are dropped
  SettingsStore store(file, kRW, mode());
  EXPECT_EQ(store.GetInt("saved"), 1);
  EXPECT_EQ(store.GetString("name"), "kept");
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_P(SettingsStoreTest, DeletesReachDiskOnSave) {
  {
    SettingsStore store(file, kRW, mode());
    for (const char* k : {"a", "b", "c"}) store.SetInt(k, 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("b");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Flush());
  }
  {
    SettingsStore store(file, kRW, mode());
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    // The delete and the set below go out in one save, so the writer must clear the table first
    // and insert "fresh" afterwards.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("fresh", 4);  // set after DeleteAll survives it
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(file, kRW, mode());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetInt("fresh"), 4);
  RawDb raw(file);
  // Counting rows shows that the deleted keys left the table and are not merely hidden by the
  // store.
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 1);
}

TEST_P(SettingsStoreTest, PendingCountTracksKeysChangedSinceSave) {
  SettingsStore store(file, kRW, mode());
  // Pending counts keys, not calls: setting "a" twice is 1, and a set to the value already held or
  // a delete of an absent key adds nothing. By the last step only "b" is left, so deleting
  // everything makes 1. An ASSERT inside a step leaves that lambda, not the test.
  struct Step {
    const char* label;
    std::function<void()> apply;
    size_t pending;
  } steps[] = {
      {"set a", [&] { store.SetInt("a", 1); }, 1},
      {"set a again", [&] { store.SetInt("a", 2); }, 1},
      {"set b", [&] { store.SetString("b", "x"); }, 2},
      {"save", [&] { ASSERT_TRUE(store.Flush()); }, 0},
      {"same value", [&] { store.SetString("b", "x"); }, 0},
      {"delete absent", [&] { store.DeleteKey("nope"); }, 0},
      {"delete a", [&] { store.DeleteKey("a"); }, 1},
      {"save", [&] { ASSERT_TRUE(store.Flush()); }, 0},
      {"delete all", [&] { store.DeleteAll(); }, 1},
  };
  for (const Step& s : steps) {
    s.apply();
    EXPECT_EQ(store.pendingCount(), s.pending) << "after " << s.label;
  }
}

TEST_P(SettingsStoreTest, SaveWritesOnlyChangedKeys) {
  SettingsStore store(file, kRW, mode());
  store.SetInt("a", 1);
  store.SetInt("b", 1);
  ASSERT_TRUE(store.Flush());
  RawDb raw(file);
  // The store does not see this change and still holds 1 for "b". A save that wrote every key
  // would put that 1 back over the 50.
  raw.Exec("UPDATE prefs SET ival = 50 WHERE key = 'b'");

  store.SetInt("a", 2);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'a'"), 2);
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'b'"), 50);
}

TEST_P(SettingsStoreTest, FailedSaveRollsBackLogsReasonAndCanBeRetried) {
  SettingsStore store(file, kRW, mode());
  RawDb raw(file);
  // RAISE(ABORT) undoes only the statement that fired it and leaves the transaction open, so
  // getting rid of the row already inserted for "good" is up to the store's own rollback.
  raw.Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused'"
      " BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
  store.SetInt("good", 1);
  store.SetInt("refused", 2);  // after "good" in key order: a non-atomic save would keep "good"

  Log::Capture capture;
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(capture.lines().size(), 1u);
  // rfind from position 0 can match only at the start of the line, so this is a prefix test.
  EXPECT_EQ(capture.lines()[0].rfind("ERROR: ", 0), 0u);
  EXPECT_TRUE(capture.contains("refused by trigger"));
  EXPECT_TRUE(capture.contains(file.string()));
  // Both keys are pending again after the failure, so the retry below needs no new set.
  EXPECT_EQ(store.pendingCount(), 2u);
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 0) << "partial save reached the file";
  EXPECT_EQ(store.GetInt("good"), 1) << "memory keeps the values";

  raw.Exec("DROP TRIGGER refuse");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.pendingCount(), 0u);
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 2);
}

// Play spends charges and balances under keys the store already holds, with saves between.
TEST_P(SettingsStoreTest, ChangingAStoredValueAndSavingAllocatesNothing) {
  const std::string key = "RageAbility-charges-left";  // longer than a short string's room
  {
    SettingsStore store(file, kRW, mode());
    // The key's first set and first save happen before counting starts, so the loop only changes a
    // value that is already held in memory and on disk.
    store.SetInt(key, 0);
    ASSERT_TRUE(store.Flush());
    long allocations = 0;
    {
      // Nothing in the counted loop may allocate, the passing EXPECT macros included. The total is
      // copied out before the counter ends and compared outside its block.
      test::AllocationCount count;
      for (int i = 1; i <= 50; ++i) {
        store.SetInt(key, i);
        EXPECT_EQ(store.pendingCount(), 1u);
        EXPECT_TRUE(store.Flush());
      }
      allocations = count.count();
    }
    EXPECT_EQ(allocations, 0);
  }
  EXPECT_EQ(SettingsStore(file, kRW, mode()).GetInt(key), 50);
}

TEST_P(SettingsStoreTest, SaveWithNothingPendingTakesNoLock) {
  SettingsStore store(file, kRW, mode());
  RawDb raw(file);
  // BEGIN IMMEDIATE takes the write lock at once, without changing a row, so a save that so much
  // as starts a write transaction fails until the COMMIT.
  raw.Exec("BEGIN IMMEDIATE");  // another writer holds the database

  Log::Capture capture;
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(capture.lines().empty());

  // With a key pending, the same lock makes the flush fail, which proves that the success above
  // came from not asking for the lock.
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(capture.contains("locked")) << (capture.lines().empty() ? "" : capture.lines()[0]);
  EXPECT_EQ(store.pendingCount(), 1u);

  raw.Exec("COMMIT");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'a'"), 1);
}

// The browser build copies the data folder to the page's storage from this call, so it must
// come once per save that wrote, with the write already in the file, and never otherwise.
TEST_F(SettingsStoreTest, TheSavedListenerHearsEverySaveThatWroteAndNoOther) {
  SettingsStore store(file, kRW, SettingsStore::Writer::Inline);
  RawDb raw(file);
  int calls = 0;
  // Starts at -1 so that a listener that never ran differs from one that ran and found no row.
  long long seenOnDisk = -1;
  // The query runs on a second connection, which sees committed data only, so a result of 1 means
  // the commit came before the call. With the inline writer Save commits before it returns, and
  // the counter can be checked right after it.
  store.SetOnSaved([&] {
    ++calls;
    seenOnDisk = raw.QueryInt("SELECT count(*) FROM prefs WHERE key = 'a'");
  });

  EXPECT_TRUE(store.Save());
  EXPECT_EQ(calls, 0) << "nothing pending, nothing written";

  store.SetInt("a", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenOnDisk, 1) << "the listener runs after the commit";

  Log::Capture capture;
  raw.Exec("BEGIN IMMEDIATE");
  store.SetInt("a", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(calls, 1) << "a failed save wrote nothing";
  raw.Exec("COMMIT");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(calls, 2) << "the retry wrote";

  // A read-only store still takes the set in memory, but its Save reports false and must not call
  // the listener.
  SettingsStore readOnly(file, SettingsStore::Access::ReadOnly);
  readOnly.SetOnSaved([&] { ++calls; });
  readOnly.SetInt("b", 1);
  EXPECT_FALSE(readOnly.Save());
  EXPECT_EQ(calls, 2);
}

TEST_P(SettingsStoreTest, SavedValuesSurviveSigkillAndUnsavedOnesDoNot) {
  // The fork comes before any store is opened, so neither a SQLite connection nor a writer thread
  // is carried into the child.
  pid_t pid = fork();
  if (pid == 0) {
    SettingsStore store(file, kRW, mode());
    store.SetInt("A", 1);
    store.SetString("name", "saved");
    if (!store.Flush()) _exit(3);
    store.SetInt("A", 99);
    store.SetInt("B", 2);
    // SIGKILL runs no destructor and no handler, so only what Flush committed can survive. The
    // exit codes tell the other endings apart: 3 for a failed flush, 4 if the signal did not end
    // the child.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  Log::Capture capture;
  SettingsStore store(file, kRW, mode());
  EXPECT_TRUE(store.movedAsidePath().empty());
  // A file left by a killed process is ordinary to open: SQLite recovers it, and the store neither
  // moves it nor logs a line.
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(store.GetInt("A"), 1);
  EXPECT_EQ(store.GetString("name"), "saved");
  EXPECT_FALSE(store.HasKey("B"));
}

// The writer thread: Save() never waits for the disk, a batch that could not be committed
// goes again, and saves that pile up while the writer is held go out as one.
class SettingsStoreWriterTest : public ::testing::Test {
protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }
  test::TempDir dir;
  const fs::path file = dir / "settings.db";
};

TEST_F(SettingsStoreWriterTest, SaveHandsOverWhileTheFileIsLockedAndFlushCommitsOnceItIsFree) {
  SettingsStore store(file, SettingsStore::Access::ReadWrite, SettingsStore::Writer::Thread);
  RawDb raw(file);
  raw.Exec("BEGIN IMMEDIATE");  // another writer holds the file: no commit can go through
  Log::Capture capture;
  for (int i = 1; i <= 100; ++i) {
    store.SetInt("coins", i);
    // i % 3 cycles through step0, step1 and step2, which with "coins" makes four keys. The last
    // round, i = 100, writes step1 because 100 % 3 is 1, and step0 was last written at 99.
    store.SetInt("step" + std::to_string(i % 3), i);
    EXPECT_TRUE(store.Save()) << "handing over does not depend on the disk";
  }
  // Reads are answered from memory, so the newest value is there although nothing could be
  // committed yet.
  EXPECT_EQ(store.GetInt("coins"), 100);
  EXPECT_EQ(store.saveCount(), 100);
  EXPECT_LE(store.pendingCount(), 8u) << "four keys saved a hundred times: the batch being tried and the one filling, not a hundred";
  EXPECT_FALSE(store.Flush()) << "the file is still locked";
  EXPECT_TRUE(capture.contains("locked"));
  EXPECT_GE(store.pendingCount(), 1u);
  raw.Exec("COMMIT");
  // This also needs the failed batch to stay put until the next call: a writer retrying by itself
  // after the COMMIT could fill the table before the count.
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 0) << "nothing reached the file while it was locked";

  EXPECT_TRUE(store.Flush()) << "the failed batch goes again";
  EXPECT_EQ(store.pendingCount(), 0u);
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'coins'"), 100);
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'step1'"), 100);
  EXPECT_EQ(raw.QueryInt("SELECT ival FROM prefs WHERE key = 'step0'"), 99);
}

TEST_F(SettingsStoreWriterTest, ClosingCommitsWhatWasHandedOverAndDropsTheRest) {
  {
    SettingsStore store(file, SettingsStore::Access::ReadWrite, SettingsStore::Writer::Thread);
    store.SetInt("saved", 1);
    store.SetString("name", "kept");
    store.DeleteKey("nothing");
    // Save does not wait for the commit, so the destructor at the end of the block has to finish
    // the batch before the file is opened again.
    EXPECT_TRUE(store.Save());
    store.SetInt("unsaved", 2);
  }
  SettingsStore store(file);
  EXPECT_EQ(store.GetInt("saved"), 1);
  EXPECT_EQ(store.GetString("name"), "kept");
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(SettingsStoreWriterTest, ADeleteAndASetOfOneKeyInOneBatchKeepTheirOrder) {
  SettingsStore store(file, SettingsStore::Access::ReadWrite, SettingsStore::Writer::Thread);
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Flush());
  RawDb raw(file);
  // While the lock is held no save can commit, so the three saves below pile up and their order
  // has to survive the merging.
  raw.Exec("BEGIN IMMEDIATE");
  store.DeleteKey("a");
  store.Save();
  store.SetInt("a", 3);
  store.Save();
  // Clears the 3 just set for "a" but must not touch the "b" that follows. Running all deletes
  // first would leave "a" on disk, and running them last would lose "b".
  store.DeleteAll();
  store.SetString("b", "last");
  store.Save();
  raw.Exec("COMMIT");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs WHERE key = 'a'"), 0);
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs WHERE key = 'b'"), 1);
}

std::string RandomBytes(size_t n) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

void MakeRawDb(const fs::path& path, const std::string& sql) {
  // The connection closes when the helper returns, so no lock is left when the store opens the
  // file.
  RawDb raw(path);
  raw.Exec(sql);
}

// A real store file with [offset, offset + length) overwritten.
void MakeCorruptStore(const fs::path& path, size_t offset, size_t length) {
  {
    // The block closes the store before the bytes are read, so that its pages are in the main file
    // and the patch hits what the next open will read.
    SettingsStore store(path);
    // 300 values of 100 bytes are 30,000 bytes before keys and overhead, more than seven pages of
    // 4 KiB, so the offsets patched by the callers fall inside the file.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.Save());
  }
  std::string bytes = ReadFile(path);
  // A failed ASSERT leaves only this helper; the calling test goes on with the unpatched file and
  // fails where it expects a moved one.
  ASSERT_GE(bytes.size(), offset + length);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), length, '\x5a');
  WriteFile(path, bytes);
}

// One way to produce a file the store cannot use. The function is a plain pointer, so the lambdas
// below can capture nothing and work from the path alone, whose folder must already exist.
struct DamageCase {
  const char* label;
  void (*make)(const fs::path&);
};

// Three sorts of file: ones that are not SQLite at all, SQLite files that do not count as the
// store's own, and real store files damaged afterwards. All of them must be moved aside whole, not
// repaired or emptied in place.
const DamageCase kDamageCases[] = {
    {"random bytes", [](const fs::path& p) { WriteFile(p, RandomBytes(8192)); }},
    {"text file", [](const fs::path& p) { WriteFile(p, "volume=7\nname=player\n"); }},
    {"foreign sqlite",
     [](const fs::path& p) {
       MakeRawDb(p, "CREATE TABLE scores(id INTEGER PRIMARY KEY, points INTEGER);"
                    "INSERT INTO scores(points) VALUES (10), (20);");
     }},
    {"prefs table without our version",
     [](const fs::path& p) {
       // The table looks like the store's own and holds a readable row, yet without the version it
       // counts as foreign, and its "volume" must not be taken over.
       MakeRawDb(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER,"
                    " sval TEXT); INSERT INTO prefs VALUES ('volume', 0, 3, NULL);");
     }},
    {"our file with another table",
     [](const fs::path& p) {
       { SettingsStore store(p); }
       // The store has just made this file itself, so the additional table is the only thing that
       // sets it apart from a good one.
       MakeRawDb(p, "CREATE TABLE extra(x)");
     }},
    // Page 1 is the schema; these hit the table's pages (4 KiB each) behind it.
    {"zeroed b-tree pages", [](const fs::path& p) { MakeCorruptStore(p, 4096, 2 * 4096); }},
    {"scrambled cells", [](const fs::path& p) { MakeCorruptStore(p, 2 * 4096 + 100, 200); }},
    // Byte 18 is the format's write version: SQLite then opens the file read-only without a
    // word, and every save would fail.
    {"header that forbids writing",
     [](const fs::path& p) {
       {
         SettingsStore store(p);
         store.SetInt("volume", 3);
         store.Save();
       }
       std::string bytes = ReadFile(p);
       // Only the write version changes; the read version in the next byte stays as it was, so the
       // stored volume of 3 can still be read and reading alone would not show the problem.
       bytes[18] = static_cast<char>(0xfd);
       WriteFile(p, bytes);
     }},
};

TEST_P(SettingsStoreTest, UnusableFileIsMovedAsideOnceAndStoreStartsEmpty) {
  const std::regex movedName(R"(settings\.db\.damaged-\d{8}-\d{6})");
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.label);
    // Each case starts from an empty folder; otherwise the file moved aside by the previous case
    // would be counted at the end of this one.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.make(file);
    ASSERT_TRUE(fs::exists(file));
    // Taken before the store opens the file, to prove later that the moved copy is byte for byte
    // what was found.
    const std::string original = ReadFile(file);
    fs::path moved;
    {
      Log::Capture capture;
      SettingsStore store(file, kRW, mode());
      moved = store.movedAsidePath();
      ASSERT_FALSE(moved.empty());
      EXPECT_EQ(moved.parent_path(), file.parent_path());
      EXPECT_TRUE(std::regex_match(moved.filename().string(), movedName)) << moved;
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_EQ(capture.lines()[0].rfind("ERROR: ", 0), 0u);
      EXPECT_EQ(capture.lines()[0].find('\n'), std::string::npos) << "one log line, not several";
      EXPECT_TRUE(capture.contains(file.string() + " "));
      EXPECT_TRUE(capture.contains(moved.string()));

      // Some of the damaged files held these keys, so this shows that nothing is salvaged into the
      // new store.
      EXPECT_FALSE(store.HasKey("volume"));
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_EQ(store.pendingCount(), 0u);
      store.SetInt("volume", 8);
      EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(ReadFile(moved) == original) << "moved file was changed";

    Log::Capture capture;
    // The second open must find the replacement file good. Moving it as well would lose the new
    // value and leave two moved files where the count below allows one.
    SettingsStore reopened(file, kRW, mode());
    EXPECT_TRUE(reopened.movedAsidePath().empty());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(reopened.GetInt("volume"), 8);

    int movedFiles = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
      movedFiles += std::regex_match(entry.path().filename().string(), movedName);
    EXPECT_EQ(movedFiles, 1);
  }
}

TEST_P(SettingsStoreTest, SideFilesMoveWithTheDamagedFile) {
  // The empty main file matters: alone it would pass for a new store, but with side files next to
  // it, it has to be moved like a damaged one.
  for (const std::string mainBytes : {"not a database at all", ""}) {
    SCOPED_TRACE("main file '" + mainBytes + "'");
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    WriteFile(file, mainBytes);
    // += appends to the file name itself, giving "settings.db-wal", where / would add a path
    // component.
    WriteFile(fs::path(file) += "-wal", "wal bytes");
    WriteFile(fs::path(file) += "-shm", "shm bytes");

    SettingsStore store(file, kRW, mode());
    const fs::path moved = store.movedAsidePath();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadFile(moved), mainBytes);
    EXPECT_EQ(ReadFile(fs::path(moved) += "-wal"), "wal bytes");
    EXPECT_EQ(ReadFile(fs::path(moved) += "-shm"), "shm bytes");
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    // A stale log beside the new database could be taken for its own. The store may have a log of
    // its own here or none, so only the old bytes are ruled out.
    EXPECT_NE(ReadFile(fs::path(file) += "-wal"), "wal bytes");
  }
}

TEST_P(SettingsStoreTest, MovedAsideNameGetsCounterInsteadOfOverwriting) {
  fs::create_directories(file.parent_path());
  // Occupy the plain name for every second the store could plausibly pick.
  std::vector<fs::path> taken;
  std::time_t now = std::time(nullptr);
  // From one second back to ten ahead makes 12 occupied names, so a clock tick between here and
  // the open still lands on a taken one.
  for (std::time_t t = now - 1; t <= now + 10; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    taken.push_back(fs::path(file) += std::string(".damaged-") + stamp);
    WriteFile(taken.back(), "older damaged file");
  }
  WriteFile(file, "garbage");

  SettingsStore store(file, kRW, mode());
  const fs::path moved = store.movedAsidePath();
  // The plain pattern is not enough here: a further dash and number must follow the time.
  EXPECT_TRUE(std::regex_match(moved.filename().string(),
                               std::regex(R"(settings\.db\.damaged-\d{8}-\d{6}-\d+)")))
      << moved;
  EXPECT_EQ(ReadFile(moved), "garbage");
  for (const fs::path& p : taken) EXPECT_EQ(ReadFile(p), "older damaged file") << p;
}

TEST_P(SettingsStoreTest, ZeroByteFileIsTakenAsANewStore) {
  fs::create_directories(file.parent_path());
  // SQLite takes an empty file as an empty database, so the missing version must not make it count
  // as foreign.
  WriteFile(file, "");
  Log::Capture capture;
  {
    SettingsStore store(file, kRW, mode());
    EXPECT_TRUE(store.movedAsidePath().empty());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(file, kRW, mode());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_P(SettingsStoreTest, UnopenablePathKeepsWorkingInMemoryWithoutTouchingIt) {
  // Here the path itself is wrong, not the contents of a store file, so what stands there belongs
  // to someone else and must be neither moved nor replaced.
  struct Case {
    const char* label;
    fs::path path;
    void (*arrange)(const fs::path&);
  } cases[] = {
      {"path is a directory", dir / "asdir.db",
       [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"parent is a file", dir / "plainfile" / "settings.db",
       [](const fs::path& p) { WriteFile(p.parent_path(), "keep me"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.arrange(c.path);
    Log::Capture capture;
    SettingsStore store(c.path, kRW, mode());
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("ERROR: SettingsStore"));

    store.SetInt("a", 5);
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.pendingCount(), 1u);
    // One line came from opening and the second from the failed flush; the set and the read
    // between them log nothing.
    EXPECT_EQ(capture.lines().size(), 2u);
  }
  EXPECT_TRUE(fs::is_directory(dir / "asdir.db" / "inside"));
  EXPECT_EQ(ReadFile(dir / "plainfile"), "keep me");
}

TEST_P(SettingsStoreTest, UnreadableRowsAreSkippedAndLeftOnDisk) {
  { SettingsStore store(file, kRW, mode()); }
  {
    RawDb raw(file);
    // The columns are key, kind, int value and string value, with kind 0 for an int and 1 for a
    // string. The four bad rows are an unknown kind, text where an int belongs, 2 to the power of
    // 40, which does not fit an int, and a string that is NULL.
    raw.Exec(
        "INSERT INTO prefs VALUES ('good', 0, 4, NULL), ('name', 1, NULL, 'ok'),"
        " ('weird kind', 7, 1, NULL), ('text int', 0, 'abc', NULL),"
        " ('too big', 0, 1099511627776, NULL), ('null string', 1, NULL, NULL)");
  }
  Log::Capture capture;
  SettingsStore store(file, kRW, mode());
  EXPECT_TRUE(store.movedAsidePath().empty());
  EXPECT_EQ(store.GetInt("good"), 4);
  EXPECT_EQ(store.GetString("name"), "ok");
  for (const char* k : {"weird kind", "text int", "too big", "null string"}) EXPECT_FALSE(store.HasKey(k)) << k;
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.contains("ignored 4 unreadable rows"));

  store.SetInt("good", 5);
  ASSERT_TRUE(store.Flush());
  RawDb raw(file);
  // The two good rows and the four ignored ones make 6: saving "good" rewrites its own row and
  // does not clear out what the store could not read.
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), 6);
}

// Runs every TEST_P above once per writer. The lambda's names end up in the test names, so a
// failure shows which writer it came from; they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Writers, SettingsStoreTest,
                         ::testing::Values(SettingsStore::Writer::Thread, SettingsStore::Writer::Inline),
                         [](const auto& info) {
                           return info.param == SettingsStore::Writer::Thread ? "Thread" : "Inline";
                         });

}  // namespace
}  // namespace gs
