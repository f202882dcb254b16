/*
 * Turns a parsed JSON document into typed, range-checked values while collecting the problems it
 * meets. Root() yields an object, Get() and Opt() yield its values, and the As calls convert them.
 * A null node stands for something missing or already reported, and it passes silently down to
 * whatever is read beneath it. Objects, arrays and values point into the document and back to the
 * reader, so both must outlive them. Problems with values go through the reader, whose count lets
 * a compound read tell whether one of its parts failed.
 */
#include "engine/file/ContentReader.h"

#include "engine/file/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gs {

using nlohmann::json;

std::string DisplayPath(const std::string& pointer) { return pointer.empty() ? "/" : pointer; }

std::string PointerAppend(const std::string& pointer, const std::string& key) {
  std::string out = pointer;
  out += '/';
  // Escaping character by character keeps the '~' of an escape from being escaped again: the key
  // "a/b~c" is appended as "/a~1b~0c".
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string FormatNumber(double v) {
  char buf[32];
  // Six significant digits hide the noise of a float widened to double: 0.1f shows as 0.1, not
  // 0.10000000149.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

namespace {

// The wording completes messages of the form "must be ..., not ...".
const char* TypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "true/false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a number with a fraction";
    default: return "something else";
  }
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Says which end was crossed: a value below the range and one above it need different fixes.
std::string RangeText(double v, double min, double max, bool minExclusive, bool whole) {
  // The negated comparisons also put NaN on the low side, as the test in AsNumber does.
  if (minExclusive ? !(v > min) : !(v >= min)) {
    if (minExclusive && min == 0) return whole ? "must be a positive whole number" : "must be a positive number";
    return (minExclusive ? "must be above " : "must be at least ") + FormatNumber(min);
  }
  return "must be at most " + FormatNumber(max);
}

}  // namespace

int EditDistance(const std::string& a, const std::string& b) {
  // One row of the edit table is enough: before row[j] is overwritten it holds the value from
  // above, and diag keeps the one above and to the left. "Speed" against "sped" gives 1: the
  // capital costs nothing and one 'e' is dropped.
  std::vector<int> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    int diag = row[0];
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      int up = row[j];
      int cost = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                         std::tolower(static_cast<unsigned char>(b[j - 1]))
                     ? 0
                     : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + cost});
      diag = up;
    }
  }
  return row[b.size()];
}

std::optional<json> ContentReader::ReadFile(const std::filesystem::path& dir, const std::string& file,
                                            ContentError& errors) {
  JsonFileRead read = ReadJsonFile(dir / file);
  // These go straight into errors under the bare file name, without dir, and no reader's
  // problemCount() changes.
  for (const JsonFileProblem& p : read.problems) errors.Add(file, ShownPointer(p.pointer), p.message);
  return std::move(read.doc);
}

void ContentReader::Problem(const std::string& path, const std::string& message) {
  // AsIdentifier and AsRange compare this count before and after a nested read, so a problem added
  // to the ContentError directly would go unnoticed by them.
  ++count_;
  errors_->Add(file_, DisplayPath(path), message);
}

JsonObject ContentReader::Root(const json& doc) { return JsonValue(this, &doc, "").AsObject(); }

// --- JsonValue ---------------------------------------------------------------------------

int JsonValue::AsInt(int min, int max, int fallback) const {
  if (!node_) return fallback;
  // The test goes by how the number was written: 3 passes, while 3.0 is stored as a float and is
  // refused.
  if (!node_->is_number_integer()) {
    Problem(std::string("must be a whole number, not ") + TypeName(*node_));
    return fallback;
  }
  bool inRange;
  int64_t v = 0;
  // The parser stores a literal without a minus sign as unsigned, so ordinary positive values come
  // this way, including those too large for int64_t.
  if (node_->is_number_unsigned()) {
    const uint64_t u = node_->get<uint64_t>();
    inRange = u <= static_cast<uint64_t>(max) && static_cast<int64_t>(min) <= static_cast<int64_t>(u);
    v = inRange ? static_cast<int64_t>(u) : 0;
  } else {
    v = node_->get<int64_t>();
    inRange = v >= min && v <= max;
  }
  if (!inRange) {
    // The number is read again because v was set to 0 for an unsigned value out of range. With a
    // range of 1 to 10, a 50 must give "must be at most 10"; judged by v it would give "must be at
    // least 1".
    const double shown = node_->is_number_unsigned() ? static_cast<double>(node_->get<uint64_t>())
                                                     : static_cast<double>(node_->get<int64_t>());
    Problem(RangeText(shown, min, max, false, true));
    return fallback;
  }
  return static_cast<int>(v);
}

uint64_t JsonValue::AsUInt64(int fallback) const {
  if (!node_) return static_cast<uint64_t>(fallback);
  // A fraction fails the first test and a negative number the second; there is no upper limit
  // short of 64 bits.
  if (!node_->is_number_integer() || (!node_->is_number_unsigned() && node_->get<int64_t>() < 0)) {
    Problem("must be a whole number of at least 0");
    return static_cast<uint64_t>(fallback);
  }
  return node_->get<uint64_t>();
}

float JsonValue::AsNumber(float min, float max, float fallback, bool minExclusive) const {
  if (!node_) return fallback;
  if (!node_->is_number()) {
    Problem(std::string("must be a number, not ") + TypeName(*node_));
    return fallback;
  }
  // Whole numbers are accepted here too. The range is checked as a double, before narrowing, so
  // 1e300 is reported rather than converted to a float that cannot hold it.
  const double v = node_->get<double>();
  const bool low = minExclusive ? !(v > min) : !(v >= min);
  if (!std::isfinite(v) || low || v > max) {
    Problem(RangeText(v, min, max, minExclusive, false));
    return fallback;
  }
  return static_cast<float>(v);
}

bool JsonValue::AsBool(bool fallback) const {
  if (!node_) return fallback;
  if (!node_->is_boolean()) {
    Problem(std::string("must be true or false, not ") + TypeName(*node_));
    return fallback;
  }
  return node_->get<bool>();
}

std::string JsonValue::AsString(bool nonEmpty, std::string fallback) const {
  if (!node_) return fallback;
  if (!node_->is_string()) {
    Problem(std::string("must be a string, not ") + TypeName(*node_));
    return fallback;
  }
  std::string s = node_->get<std::string>();
  // A string of nothing but blanks counts as empty, but an accepted string keeps its surrounding
  // blanks.
  if (nonEmpty && s.find_first_not_of(" \t\r\n") == std::string::npos) {
    Problem("must not be empty");
    return fallback;
  }
  return s;
}

std::string JsonValue::AsIdentifier(std::string fallback) const {
  if (!node_) return fallback;
  const int before = reader_->problemCount();
  std::string s = AsString(true, fallback);
  // The count, not the returned text, shows whether AsString failed. Otherwise a fallback that is
  // no valid name would be reported as a second problem.
  if (reader_->problemCount() != before) return fallback;
  bool ok = std::isalpha(static_cast<unsigned char>(s[0]));
  for (char c : s) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
  if (!ok) {
    Problem("must be a name of letters, digits, '_' or '-' starting with a letter, not " + Quoted(s));
    return fallback;
  }
  return s;
}

int JsonValue::AsChoice(std::initializer_list<const char*> options) const {
  if (!node_) return -1;
  std::string list;
  for (const char* o : options) list += (list.empty() ? "" : ", ") + Quoted(o);
  if (!node_->is_string()) {
    Problem("must be one of " + list);
    return -1;
  }
  const std::string s = node_->get<std::string>();
  int i = 0;
  for (const char* o : options) {
    // Matching is exact, case included. The result is a position, so reordering the options
    // changes what callers receive.
    if (s == o) return i;
    ++i;
  }
  Problem("must be one of " + list + ", not " + Quoted(s));
  return -1;
}

Color JsonValue::AsColor(Color fallback) const {
  if (!node_) return fallback;
  bool ok = node_->is_string();
  unsigned rgb = 0;
  if (ok) {
    const std::string s = node_->get<std::string>();
    ok = s.size() == 7 && s[0] == '#';
    for (size_t i = 1; ok && i < 7; ++i) {
      const int d = HexDigit(s[i]);
      ok = d >= 0;
      // Each digit moves the earlier ones up four bits, so "#FF8000" ends as 0xFF8000. After a bad
      // digit rgb is meaningless, but ok is already false, which ends the loop and selects the
      // fallback.
      rgb = rgb * 16 + static_cast<unsigned>(d);
    }
  }
  if (!ok) {
    Problem("must be a colour written \"#RRGGBB\"");
    return fallback;
  }
  return Color::Hex(rgb);
}

Vector3 JsonValue::AsVector3(float min, float max, bool minExclusive) const {
  if (!node_) return {};
  if (!node_->is_array() || node_->size() != 3) {
    Problem("must be an array of three numbers [x, y, z]");
    return {};
  }
  JsonArray a(reader_, node_, path_);
  // Braced initialisers are evaluated left to right, so problems are listed in x, y, z order,
  // under the paths ending in /0, /1 and /2.
  return {a[0].AsNumber(min, max, 0, minExclusive), a[1].AsNumber(min, max, 0, minExclusive),
          a[2].AsNumber(min, max, 0, minExclusive)};
}

std::pair<float, float> JsonValue::AsRange(float min, float max, bool minExclusive) const {
  if (!node_) return {0, 0};
  if (!node_->is_array() || node_->size() != 2) {
    Problem("must be an array of two numbers [low, high]");
    return {0, 0};
  }
  JsonArray a(reader_, node_, path_);
  const int before = reader_->problemCount();
  float lo = a[0].AsNumber(min, max, 0, minExclusive);
  float hi = a[1].AsNumber(min, max, 0, minExclusive);
  // The ends are compared only if both were read cleanly. In [5, "x"] the second end falls back to
  // 0, and comparing would add a false complaint about 5 being above 0. Equal ends are allowed.
  if (reader_->problemCount() == before && lo > hi) {
    Problem("low end " + FormatNumber(lo) + " is above high end " + FormatNumber(hi));
    return {lo, lo};
  }
  return {lo, hi};
}

JsonObject JsonValue::AsObject() const {
  // The empty object keeps its path, and reads from it yield fallbacks without further reports.
  if (!node_) return JsonObject(reader_, nullptr, path_);
  if (!node_->is_object()) {
    Problem(std::string("must be an object, not ") + TypeName(*node_));
    return JsonObject(reader_, nullptr, path_);
  }
  return JsonObject(reader_, node_, path_);
}

JsonArray JsonValue::AsArray(size_t minSize, size_t maxSize) const {
  if (!node_) return JsonArray(reader_, nullptr, path_);
  if (!node_->is_array()) {
    Problem(std::string("must be an array, not ") + TypeName(*node_));
    return JsonArray(reader_, nullptr, path_);
  }
  const size_t n = node_->size();
  // A wrong length is reported but the array is still returned, so its entries get checked too.
  // Callers must loop to size() rather than rely on minSize or maxSize.
  if (n < minSize) {
    Problem(minSize == 1 ? std::string("must not be empty")
                         : "must hold at least " + std::to_string(minSize) + " entries, not " + std::to_string(n));
  } else if (n > maxSize) {
    Problem("must hold at most " + std::to_string(maxSize) + " entries, not " + std::to_string(n));
  }
  return JsonArray(reader_, node_, path_);
}

// --- JsonObject --------------------------------------------------------------------------

std::string JsonObject::KeyPath(const char* key) const { return PointerAppend(path_, key); }

// Testing a key does not mark it as known, so Done() still reports it unless Get() or Opt() is
// called as well. A key holding null counts as present here, unlike in Opt().
bool JsonObject::Has(const char* key) const { return node_ && node_->contains(key); }

JsonValue JsonObject::Get(const char* key) {
  // Recorded even when the key is absent, so that Done() can suggest it. If "LevelTime" is
  // misspelt "LevelTme", the first is reported as required and the second as unknown, with the
  // hint.
  known_.insert(key);
  if (!node_) return JsonValue(reader_, nullptr, KeyPath(key));
  auto it = node_->find(key);
  // A required key holding null is found, so it is the As call that complains, with "not null".
  if (it == node_->end()) {
    reader_->Problem(KeyPath(key), "is required");
    return JsonValue(reader_, nullptr, KeyPath(key));
  }
  return JsonValue(reader_, &*it, KeyPath(key));
}

JsonValue JsonObject::Opt(const char* key) {
  known_.insert(key);
  if (!node_) return JsonValue(reader_, nullptr, KeyPath(key));
  auto it = node_->find(key);
  // An explicit null reads the same as leaving the key out.
  if (it == node_->end() || it->is_null()) return JsonValue(reader_, nullptr, KeyPath(key));
  return JsonValue(reader_, &*it, KeyPath(key));
}

void JsonObject::Done() {
  // Call this after the last Get() or Opt(), since a key not yet asked for is reported as unknown.
  // An object that was missing or of the wrong type adds nothing.
  if (!node_) return;
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    if (known_.count(it.key())) continue;
    std::string best;
    // Starting at 4 limits hints to names at most three edits away. On a tie the alphabetically
    // first name wins, as known_ is sorted and the comparison is strict.
    int bestDistance = 4;
    for (const std::string& k : known_) {
      const int d = EditDistance(it.key(), k);
      if (d < bestDistance) {
        bestDistance = d;
        best = k;
      }
    }
    reader_->Problem(KeyPath(it.key().c_str()),
                     best.empty() ? std::string("is not a known key") : "is not a known key; did you mean " + Quoted(best) + "?");
  }
}

// --- JsonArray ---------------------------------------------------------------------------

JsonValue JsonArray::operator[](size_t i) const {
  const std::string p = path_ + "/" + std::to_string(i);
  // An index past the end is not reported; it reads as a missing value, so a caller that needs the
  // entry must check size().
  if (!node_ || i >= node_->size()) return JsonValue(reader_, nullptr, p);
  return JsonValue(reader_, &(*node_)[i], p);
}

}  // namespace gs
