#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/file/ContentError.h"

namespace gs {

class JsonObject;
class JsonArray;

// Upper bounds that mean "no limit" in the As* range checks.
inline constexpr int kAnyInt = std::numeric_limits<int>::max();
inline constexpr float kAnyNumber = std::numeric_limits<float>::max();

// Walks one content file and records what is wrong with it, each problem under its JSON
// pointer. Readers never throw and never stop at the first problem: a bad value is
// reported and replaced by a fallback, so the rest of the file is still checked.
class ContentReader {
public:
  ContentReader(std::string file, ContentError& errors) : file_(std::move(file)), errors_(&errors) {}

  // Reads and parses dir/file through ReadJsonFile (folders, unreadable files, invalid JSON
  // and nesting deeper than kMaxJsonDepth refused). On failure reports "file: /: ..." and
  // returns nullopt; every content file is read this way.
  static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& dir, const std::string& file,
                                                ContentError& errors);

  void Problem(const std::string& path, const std::string& message);
  const std::string& file() const { return file_; }
  ContentError& errors() { return *errors_; }
  // Number of problems reported through this reader so far.
  int problemCount() const { return count_; }

  // The whole document, which must be an object.
  JsonObject Root(const nlohmann::json& doc);

private:
  std::string file_;
  ContentError* errors_;
  int count_ = 0;
};

// One value at a path. A missing value (an absent optional key, or a required key already
// reported as missing) reads as the fallback without further complaint.
class JsonValue {
public:
  JsonValue(ContentReader* reader, const nlohmann::json* node, std::string path)
      : reader_(reader), node_(node), path_(std::move(path)) {}

  bool present() const { return node_ != nullptr; }
  const std::string& path() const { return path_; }
  const nlohmann::json* node() const { return node_; }

  int AsInt(int min, int max, int fallback = 0) const;
  uint64_t AsUInt64(int fallback = 0) const;
  // minExclusive: the value must be above min (a "positive number" when min is 0).
  float AsNumber(float min, float max, float fallback = 0, bool minExclusive = false) const;
  float AsPositive(float max, float fallback = 0) const { return AsNumber(0, max, fallback, true); }
  bool AsBool(bool fallback = false) const;
  std::string AsString(bool nonEmpty = true, std::string fallback = {}) const;
  // Letters, digits and underscores, starting with a letter: names the code looks up.
  std::string AsIdentifier(std::string fallback = {}) const;
  // Index of the option the string names, or -1.
  int AsChoice(std::initializer_list<const char*> options) const;
  // "#RRGGBB".
  Color AsColor(Color fallback = Color::white()) const;
  // [x, y, z], each within [min, max] (minExclusive as for AsNumber).
  Vector3 AsVector3(float min, float max, bool minExclusive = false) const;
  // [low, high] with min <= low <= high <= max.
  std::pair<float, float> AsRange(float min, float max, bool minExclusive = false) const;
  JsonObject AsObject() const;
  // minSize 1 reports an empty list as "must not be empty".
  JsonArray AsArray(size_t minSize = 0, size_t maxSize = std::numeric_limits<size_t>::max()) const;
  // A problem with this value that a reader above this layer finds (file, path, message).
  void Reject(const std::string& message) const { Problem(message); }

private:
  void Problem(const std::string& message) const { reader_->Problem(path_, message); }
  ContentReader* reader_;
  const nlohmann::json* node_;
  std::string path_;
};

// An object whose keys are read one by one. Done() reports every key that was never read,
// with the nearest known key when one is close (author typos in the game's odd spellings).
class JsonObject {
public:
  JsonObject(ContentReader* reader, const nlohmann::json* node, std::string path)
      : reader_(reader), node_(node), path_(std::move(path)) {}

  bool present() const { return node_ != nullptr; }
  const std::string& path() const { return path_; }
  bool Has(const char* key) const;

  // A required key: reports "is required" when absent.
  JsonValue Get(const char* key);
  // An optional key: absent reads as the fallback of the As* call.
  JsonValue Opt(const char* key);

  void Done();

private:
  std::string KeyPath(const char* key) const;
  ContentReader* reader_;
  const nlohmann::json* node_;
  std::string path_;
  std::set<std::string> known_;
};

class JsonArray {
public:
  JsonArray(ContentReader* reader, const nlohmann::json* node, std::string path)
      : reader_(reader), node_(node), path_(std::move(path)) {}

  size_t size() const { return node_ ? node_->size() : 0; }
  const std::string& path() const { return path_; }
  JsonValue operator[](size_t i) const;

private:
  ContentReader* reader_;
  const nlohmann::json* node_;
  std::string path_;
};

// "/" for the root, otherwise the pointer itself.
std::string DisplayPath(const std::string& pointer);
// Appends a key to a JSON pointer, escaping "~" and "/".
std::string PointerAppend(const std::string& pointer, const std::string& key);
// Case-insensitive edit distance between two names, for "did you mean" hints.
int EditDistance(const std::string& a, const std::string& b);
// Shortest decimal form of a number for messages (3, 0.5, 120).
std::string FormatNumber(double v);

}  // namespace gs
