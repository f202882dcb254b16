/*
 * Builds the damaged inputs the fuzz tests replay: content folders, settings databases and command
 * lines. Content and store entries hold a name and a closure that breaks a copy on disk when the
 * test calls it, so building the corpus changes no file. The closures run after the builder has
 * returned and therefore own copies of the paths, texts and values they use. Command lines are
 * plain argument lists, ready to run. No randomness is involved, so a failing name can be found
 * again on the next run.
 */
#include "fuzz/MutationCorpus.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "support/TempDir.h"

namespace gs::fuzz {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& p) { return json::parse(test::ReadFile(p)); }
void WriteJson(const fs::path& p, const json& j) { test::WriteFile(p, j.dump(1)); }

// Leaves and containers of a document with their pointers, in document order.
void Walk(const json& j, const std::string& pointer, std::vector<std::pair<std::string, const json*>>& out) {
  // A parent goes in before its children, so index 0 is the root with the empty pointer. The
  // entries point into j, which must outlive the list.
  out.push_back({pointer, &j});
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string key = it.key(), escaped;
      // JSON pointers split on "/" and escape with "~", so the key "a/b~c" has to become "a~1b~0c"
      // or the pointer would lead to another node.
      for (char c : key) escaped += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
      Walk(*it, pointer + "/" + escaped, out);
    }
  else if (j.is_array())
    for (size_t i = 0; i < j.size(); ++i) Walk(j[i], pointer + "/" + std::to_string(i), out);
}

// A value of another kind than v, that no schema reading v's kind accepts.
json OtherKind(const json& v, int variant) {
  // Each variant gives a different wrong kind: the number 12 becomes the string "12" for variant 0
  // and an object for variant 1. A null has one replacement, so both variants give the same value.
  if (v.is_string()) return variant == 0 ? json(12345) : json::array({"x"});
  if (v.is_number()) return variant == 0 ? json("12") : json::object({{"n", 1}});
  if (v.is_boolean()) return variant == 0 ? json("true") : json(1);
  if (v.is_array()) return variant == 0 ? json("[]") : json::object();
  if (v.is_object()) return variant == 0 ? json::array() : json(7);
  return json("null");
}

// The first digit of a number in the text, not one inside a string.
size_t FirstNumberDigit(const std::string& text) {
  // The escape flag keeps a \" inside a string from ending it. In {"a1": 25} the 1 belongs to a
  // key, so the result is index 7, the 2 of 25.
  bool inString = false, escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c >= '0' && c <= '9') {
      return i;
    }
  }
  return std::string::npos;
}

const char* KindName(const json& v) {
  return v.is_string() ? "string" : v.is_number() ? "number" : v.is_boolean() ? "bool" : v.is_array() ? "array"
                                                                              : v.is_object() ? "object" : "null";
}

}  // namespace

std::vector<std::string> ContentFiles(const fs::path& contentDir) {
  std::vector<std::string> files;
  // The texts (strings/) are not content the game refuses to start on: a broken language
  // is logged and shows English (StringTableTest).
  for (const auto& e : fs::recursive_directory_iterator(contentDir))
    if (e.is_regular_file() && e.path().extension() == ".json" && e.path().parent_path().filename() != "strings")
      files.push_back(fs::relative(e.path(), contentDir).string());
  // Directory iteration has no fixed order; sorting keeps the corpus in the same order on each
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<ContentMutation> ContentCorpus(const fs::path& contentDir) {
  std::vector<ContentMutation> corpus;
  for (const std::string& file : ContentFiles(contentDir)) {
    // Adds a mutation of the file as a whole, marked both mustRefuse and structural, which also
    // sends it through the game binary. This helper may capture by reference because it is called
    // within the loop pass; the closures handed to it are kept, so they capture by value.
    auto whole = [&](const std::string& what, std::function<void(const fs::path&)> f) {
      corpus.push_back({file + ": " + what, file, true, true, std::move(f)});
    };
    const std::string text = test::ReadFile(contentDir / file);
    whole("folder", [file](const fs::path& d) { fs::remove(d / file); fs::create_directory(d / file); });
    // The target is the file's own name, resolved from the link's folder, so the link leads back
    // to itself.
    whole("link loop", [file](const fs::path& d) { fs::remove(d / file); fs::create_symlink(fs::path(file).filename(), d / file); });
    // A plain open for reading on a fifo waits for a writer, so a loader that does not look at the
    // file type first would hang here instead of failing.
    whole("fifo", [file](const fs::path& d) { fs::remove(d / file); mkfifo((d / file).c_str(), 0644); });
    whole("missing", [file](const fs::path& d) { fs::remove(d / file); });
    whole("empty", [file](const fs::path& d) { test::WriteFile(d / file, ""); });
    // The explicit length of 11 keeps the zero bytes, where a plain C string would end early.
    whole("binary", [file](const fs::path& d) { test::WriteFile(d / file, std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)); });
    // A text of 900 bytes is cut at 300, 450 and 898. The last cut takes the closing bracket even
    // when a newline follows it. The text must have at least two bytes for the subtraction.
    for (size_t cut : {text.size() / 3, text.size() / 2, text.size() - 2})
      whole("cut at " + std::to_string(cut), [file, text, cut](const fs::path& d) { test::WriteFile(d / file, text.substr(0, cut)); });
    // The brackets balance, so this is valid JSON whose depth alone is the trouble; a parser that
    // recurses per level could run out of stack.
    whole("deep nesting", [file](const fs::path& d) { test::WriteFile(d / file, std::string(100000, '[') + std::string(100000, ']')); });
    whole("deep value", [file, text](const fs::path& d) {
      json j = json::parse(text);
      std::string nested = std::string(70, '[') + "1" + std::string(70, ']');
      // For an object the nested value is spliced in behind the first brace, so {"a":1} becomes
      // {"deep": [[...1...]],"a":1} and the rest of the file stays good. Any other root is
      // replaced by the nested array.
      test::WriteFile(d / file, j.is_object() ? "{\"deep\": " + nested + "," + text.substr(text.find('{') + 1) : nested);
    });
    whole("number overflow", [file, text](const fs::path& d) {
      const size_t at = FirstNumberDigit(text);
      // One digit is replaced and those after it lengthen the exponent: 7 becomes 1e999 and 25
      // becomes 1e9995, both too large for a double. A file with no number becomes the bare 1e999.
      test::WriteFile(d / file, at == std::string::npos ? "1e999" : text.substr(0, at) + "1e999" + text.substr(at + 1));
    });
    whole("bad utf-8", [file, text](const fs::path& d) {
      const size_t at = text.find('"');
      // 0xC3 opens a two-byte sequence that 0x28 cannot continue. The pair lands just inside the
      // first string; with no quote in the file, at + 1 wraps to 0 and the pair goes in front of
      // the text.
      test::WriteFile(d / file, text.substr(0, at + 1) + "\xc3\x28" + text.substr(at + 1));
    });
    whole("root is an array", [file](const fs::path& d) { test::WriteFile(d / file, "[1, 2, 3]"); });
    whole("root is a string", [file](const fs::path& d) { test::WriteFile(d / file, "\"levels\""); });

    // Values of the wrong kind and unknown keys at nodes spread over the whole document.
    const json doc = json::parse(text);
    std::vector<std::pair<std::string, const json*>> nodes;
    Walk(doc, "", nodes);
    const size_t wanted = 12;
    // 120 nodes give a step of 10 and the indices 1, 11 up to 111, twelve in all. Five nodes would
    // give a step of 0 and an endless loop without the lower bound of 1.
    const size_t step = std::max<size_t>(1, nodes.size() / wanted);
    // Starts at 1 because the root is already replaced by the two "root is" mutations above.
    for (size_t i = 1; i < nodes.size(); i += step) {
      const auto& [pointer, node] = nodes[i];
      // Behaviour parameters are free-form by design: whatever they hold is the behaviour's own business.
      if (pointer.find("/params") != std::string::npos) continue;
      for (int variant = 0; variant < 2; ++variant) {
        const json value = OtherKind(*node, variant);
        corpus.push_back({file + " " + pointer + ": " + KindName(*node) + " -> " + KindName(value), file, true, false,
                          [file, pointer, value](const fs::path& d) {
                            json j = ReadJson(d / file);
                            j[json::json_pointer(pointer)] = value;
                            WriteJson(d / file, j);
                          }});
      }
      // Only an object can take a new key, so other nodes skip this one.
      if (node->is_object())
        corpus.push_back({file + " " + pointer + ": unknown key", file, true, false, [file, pointer](const fs::path& d) {
                            json j = ReadJson(d / file);
                            j[json::json_pointer(pointer)]["_notAKey"] = 1;
                            WriteJson(d / file, j);
                          }});
      const json::json_pointer p(pointer);
      // A removed node may have been optional, so mustRefuse is false and the test accepts either
      // outcome, though a refusal must still be well formed.
      if (!p.empty())
        corpus.push_back({file + " " + pointer + ": removed", file, false, false, [file, pointer](const fs::path& d) {
                            json j = ReadJson(d / file);
                            const json::json_pointer jp(pointer);
                            json& parent = j[jp.parent_pointer()];
                            // The last pointer part is text. An array needs it as an index, since
                            // erasing by key throws on an array; "/levels/2" removes element 2 and
                            // moves the later ones down.
                            if (parent.is_array()) parent.erase(static_cast<size_t>(std::stoul(jp.back())));
                            else parent.erase(jp.back());
                            WriteJson(d / file, j);
                          }});
    }
  }
  return corpus;
}

namespace {

// sqlite3_exec runs several statements split by semicolons, and sqlite3_open creates a file that
// is not there, which the foreign database relies on. The handle is closed before returning, so
// the store under test does not meet an open connection.
void Sql(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  sqlite3_open(db.c_str(), &h);
  sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(h);
}

void FlipByte(const fs::path& p, long offset) {
  std::string bytes = test::ReadFile(p);
  if (bytes.empty()) return;
  // A negative offset counts from the end and the remainder wraps large ones: in 5000 bytes, -1 is
  // byte 4999 and 6000 is byte 1000. The position is therefore inside the file whatever its size.
  const size_t at = static_cast<size_t>(offset < 0 ? static_cast<long>(bytes.size()) + offset : offset) % bytes.size();
  // Inverting all eight bits guarantees that the byte changes.
  bytes[at] = static_cast<char>(~bytes[at]);
  test::WriteFile(p, bytes);
}

}  // namespace

std::vector<StoreMutation> StoreCorpus() {
  std::vector<StoreMutation> corpus;
  // 16 bytes is the length of SQLite's magic string and 100 that of its file header, so the small
  // sizes end in or right after them. resize_file pads with zeros if the file is shorter than the
  // size asked for.
  for (size_t size : {0ul, 1ul, 15ul, 16ul, 100ul, 1024ul, 4095ul, 4097ul, 8191ul})
    corpus.push_back({"cut to " + std::to_string(size), [size](const fs::path& db) { fs::resize_file(db, size); }});
  for (long offset : {0l, 16l, 18l, 20l, 28l, 44l, 60l, 96l, 100l, 105l, 2000l, 4096l, 4100l, 6000l, -1l, -200l})
    corpus.push_back({"byte flipped at " + std::to_string(offset), [offset](const fs::path& db) { FlipByte(db, offset); }});
  corpus.push_back({"garbage", [](const fs::path& db) { test::WriteFile(db, std::string(8192, '\x5a')); }});
  corpus.push_back({"text file", [](const fs::path& db) { test::WriteFile(db, "coins = 1000000\n"); }});
  // The valid file goes first; otherwise notes would merely join the existing tables, which is
  // what "extra table" does.
  corpus.push_back({"foreign database", [](const fs::path& db) {
                      fs::remove(db);
                      Sql(db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine');");
                    }});
  corpus.push_back({"foreign version", [](const fs::path& db) { Sql(db, "PRAGMA user_version=7;"); }});
  corpus.push_back({"extra table", [](const fs::path& db) { Sql(db, "CREATE TABLE extra(x);"); }});
  corpus.push_back({"columns renamed", [](const fs::path& db) { Sql(db, "ALTER TABLE prefs RENAME COLUMN ival TO value;"); }});
  corpus.push_back({"text in an int row", [](const fs::path& db) { Sql(db, "UPDATE prefs SET ival='lots' WHERE key='coins';"); }});
  // SQLite integers have 64 bits, so 9000000000 is stored whole although an int ends at
  // 2147483647.
  corpus.push_back({"int past 32 bits", [](const fs::path& db) { Sql(db, "UPDATE prefs SET ival=9000000000 WHERE key='coins';"); }});
  corpus.push_back({"unknown kind", [](const fs::path& db) { Sql(db, "UPDATE prefs SET kind=7 WHERE key='Xp';"); }});
  corpus.push_back({"null string", [](const fs::path& db) { Sql(db, "UPDATE prefs SET kind=1, sval=NULL WHERE key='PlayerName';"); }});
  corpus.push_back({"negative balances", [](const fs::path& db) {
                      Sql(db, "UPDATE prefs SET ival=-2147483521 WHERE key='coins'; UPDATE prefs SET ival=0 WHERE key='XpLevel';");
                    }});
  corpus.push_back({"huge string", [](const fs::path& db) {
                      // hex() writes two characters per byte, so the name becomes 1000000
                      // characters long.
                      Sql(db, "UPDATE prefs SET sval=hex(zeroblob(500000)) WHERE key='PlayerName';");
                    }});
  // SQLite looks for its write-ahead log under the database name plus "-wal". The database file
  // itself stays valid here.
  corpus.push_back({"garbage wal", [](const fs::path& db) { test::WriteFile(fs::path(db.string() + "-wal"), std::string(5000, 'w')); }});
  corpus.push_back({"empty file with a wal", [](const fs::path& db) {
                      fs::resize_file(db, 0);
                      test::WriteFile(fs::path(db.string() + "-wal"), std::string(100, 'w'));
                    }});
  // This and the link loop leave something other than a regular file at the path, the one case in
  // which the store test lets a save fail.
  corpus.push_back({"folder", [](const fs::path& db) { fs::remove(db); fs::create_directory(db); }});
  corpus.push_back({"link loop", [](const fs::path& db) { fs::remove(db); fs::create_symlink(db.filename(), db); }});
  return corpus;
}

std::vector<std::vector<std::string>> CommandLineCorpus() {
  const std::vector<std::vector<std::string>> bases = {
      {"--headless", "--seconds", "0.05", "--level", "3", "--career", "1", "--creature", "2", "--faction", "0", "--seed", "7"},
      {"--headless", "--seconds", "0.05", "--mode", "arena", "--scene", "play", "--autoplay", "--report", "json"},
  };
  // Twenty nines do not fit 64 bits and 1e309 is past the largest double, while "nan" and "--"
  // catch a parser that takes whatever converts or whatever follows a flag.
  const std::vector<std::string> values = {"", " ", "-1", "0", "99999999999999999999", "1e309", "nan", "x", "--",
                                           "\xc3\xa9", std::string(100000, '7')};
  std::vector<std::vector<std::string>> corpus;
  for (const auto& base : bases) {
    // The untouched base stays in, so the corpus also holds lines meant to run.
    corpus.push_back(base);
    for (size_t i = 0; i < base.size(); ++i) {
      if (base[i].rfind("--", 0) != 0) {
        for (const std::string& v : values) {
          auto c = base;
          c[i] = v;
          corpus.push_back(c);
        }
        continue;
      }
      // Only flags get this far, so dropping "--level" leaves its 3 as a stray argument.
      auto dropped = base;  // the flag's value or the flag itself gone
      dropped.erase(dropped.begin() + static_cast<long>(i));
      corpus.push_back(dropped);
      auto twice = base;
      // With a flag that takes a value this gives "--level --level 3", where the second flag
      // stands in the value's place.
      twice.insert(twice.begin() + static_cast<long>(i), base[i]);
      corpus.push_back(twice);
      auto cut = base;
      // Losing its last letter turns "--seed" into "--see", which must not pass as an
      // abbreviation.
      cut[i] = base[i].substr(0, base[i].size() - 1);
      corpus.push_back(cut);
    }
  }
  corpus.push_back({"--headless", "--content", "/nonexistent"});
  corpus.push_back({"--data-dir"});
  corpus.push_back({"-h", "--bogus"});
  return corpus;
}

}  // namespace gs::fuzz
