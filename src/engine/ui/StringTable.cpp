/*
 * Holds the process-wide English table and one chosen language, and answers look-ups from the
 * chosen one, then English, then the key itself. Load replaces the tables from a folder; if a
 * look-up comes first, LoadShippedEnglish fills in English. Format joins a look-up with Fill's
 * substitution, while Peek, Languages and FromLocale leave the shared tables alone.
 */
#include "engine/ui/StringTable.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/file/JsonFile.h"

namespace gs {

namespace {

// The transparent std::less<> lets look-ups take a string_view without building a string.
struct Tables {
  std::string language = "en";
  std::filesystem::path folder;
  std::map<std::string, std::string, std::less<>> english, chosen;
  std::set<std::string, std::less<>> reported;
  bool loaded = false;
};

Tables& tables() {
  static Tables t;
  return t;
}

// Reads one table; problems go to `problems`.
bool Read(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& out,
          std::vector<std::string>& problems) {
  const std::string name = "strings/" + file.filename().string();
  JsonFileRead r = ReadJsonFile(file);
  for (const JsonFileProblem& p : r.problems) problems.push_back(name + ": " + ShownPointer(p.pointer) + ": " + p.message);
  if (!r.doc) return false;
  if (!r.doc->is_object()) {
    problems.push_back(name + ": /: must be an object of key to text");
    return false;
  }
  // Cleared only once the document proved to be an object, so a failed read leaves the caller's
  // earlier table in place.
  out.clear();
  for (auto it = r.doc->begin(); it != r.doc->end(); ++it) {
    if (!it.value().is_string()) {
      problems.push_back(name + ": /" + it.key() + ": must be a text");
      // A bad entry is reported and skipped; the rest of the table still loads and counts as read.
      continue;
    }
    out.emplace(it.key(), it.value().get<std::string>());
  }
  return true;
}

void LoadShippedEnglish() {
  Tables& t = tables();
  if (t.loaded) return;
  // Set before reading, so a failed read is not tried again at every look-up.
  t.loaded = true;
#ifdef GS_CONTENT_DIR
  std::vector<std::string> problems;
  Read(std::filesystem::path(GS_CONTENT_DIR) / "strings" / "en.json", t.english, problems);
  for (const std::string& p : problems) Log::Error(p);
#endif
}

}  // namespace

// Only the record of logged keys is reset; the loaded tables stay.
GS_RESET_STATICS(StringTable) { tables().reported.clear(); }

std::vector<std::string> StringTable::Load(const std::filesystem::path& folder, const std::string& lang) {
  Tables& t = tables();
  std::vector<std::string> problems;
  // Keeps a later Get or Has from reading the shipped English over this folder's table.
  t.loaded = true;
  t.folder = folder;
  Read(folder / "en.json", t.english, problems);
  t.chosen.clear();
  t.reported.clear();
  // English stands until the other file has been read, so the language name changes only together
  // with a usable table.
  t.language = "en";
  if (lang != "en") {
    const std::filesystem::path file = folder / (lang + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Log::Info("strings: no language '" + lang + "' (" + file.string() + "); showing English");
    } else if (Read(file, t.chosen, problems)) {
      t.language = lang;
    }
  }
  return problems;
}

const std::string& StringTable::language() { return tables().language; }

std::filesystem::path StringTable::folder() {
  if (!tables().folder.empty()) return tables().folder;
#ifdef GS_CONTENT_DIR
  return std::filesystem::path(GS_CONTENT_DIR) / "strings";
#else
  return {};
#endif
}

// folder() returns its own copy, so Load can assign the stored folder while still using the
// argument.
std::vector<std::string> StringTable::Switch(const std::string& lang) { return Load(folder(), lang); }

std::string StringTable::Peek(const std::filesystem::path& folder, const std::string& lang, std::string_view key) {
  std::map<std::string, std::string, std::less<>> table;
  std::vector<std::string> problems;
  // Read into a local table, with its problems dropped, so looking at another language changes
  // nothing on screen.
  if (!Read(folder / (lang + ".json"), table, problems)) return {};
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}

std::vector<std::string> StringTable::Languages(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string StringTable::FromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    // Stops at the first character that is not a lowercase letter: "pt_BR" gives "pt", while "C"
    // stops at once and falls back to "en".
    if (c < 'a' || c > 'z') break;
    code += c;
  }
  return code.size() >= 2 ? code : "en";
}

// The reference points into the shared tables, and Load clears them: copy a text that must outlive
// a language change.
const std::string& StringTable::Get(std::string_view key) {
  LoadShippedEnglish();
  Tables& t = tables();
  if (auto it = t.chosen.find(key); it != t.chosen.end()) return it->second;
  auto en = t.english.find(key);
  // A key missing from English always passes this test the first time, so it is in the reported
  // set by the time the last line returns it from there.
  if (t.reported.find(key) == t.reported.end() && (t.language != "en" || en == t.english.end())) {
    t.reported.emplace(key);
    Log::Info("strings: no text for '" + std::string(key) + "' in " + t.language +
              (en == t.english.end() ? "" : "; showing English"));
  }
  if (en != t.english.end()) return en->second;
  // No text at all: the key itself, so the gap is seen and not a blank.
  return *t.reported.find(key);
}

std::string StringTable::Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a single digit between braces is a placeholder; "{10}" and a lone brace are copied as
    // they are.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
      const size_t n = static_cast<size_t>(text[i + 1] - '0');
      // A placeholder without an argument vanishes: "{0}/{1}" with only "5" gives "5/". Inserted
      // text is not scanned again, so braces in an argument stay.
      if (n < args.size()) out += *(args.begin() + n);
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string StringTable::Format(std::string_view key, std::initializer_list<std::string_view> args) {
  return Fill(Get(key), args);
}

bool StringTable::Has(std::string_view key) {
  LoadShippedEnglish();
  // Asks English only, so a key found just in the chosen language gives false although Get would
  // show its text.
  return tables().english.count(key) > 0;
}

}  // namespace gs
