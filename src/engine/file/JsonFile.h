#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gs {

// Deeper nesting than this is refused before parsing: no content file needs it, and the
// parser and everything that walks the document afterwards recurse per level.
inline constexpr int kMaxJsonDepth = 64;
// Larger files are refused unread: the shipped ones are a few hundred kilobytes, and a huge
// (or sparse) file must not take the machine's memory.
inline constexpr size_t kMaxJsonFileBytes = 8 * 1024 * 1024;

// One thing wrong with a file read by ReadJsonFile, at a JSON pointer ("" is the whole file).
struct JsonFileProblem {
  std::string pointer;
  std::string message;
};

struct JsonFileRead {
  std::optional<nlohmann::json> doc;      // empty when the file could not be used at all
  std::vector<JsonFileProblem> problems;  // may be non-empty with a doc (a key written twice)
};

// The one checked way to read a JSON file: refuses a folder, a special file, a file over
// kMaxJsonFileBytes, an unreadable file, invalid JSON and nesting deeper than maxDepth, each as a problem instead of an
// exception. Memory stays linear in the size of the file.
JsonFileRead ReadJsonFile(const std::filesystem::path& path, int maxDepth = kMaxJsonDepth);

// "/" for the whole file, otherwise the pointer itself.
inline std::string ShownPointer(const std::string& pointer) { return pointer.empty() ? "/" : pointer; }

}  // namespace gs
