#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace gs::test {

// A scratch copy of a content folder whose files a test can break one value at a time.
class ContentDir {
public:
  explicit ContentDir(const std::filesystem::path& from) : from_(from) {
    for (const auto& entry : std::filesystem::directory_iterator(from))
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), dir_ / entry.path().filename());
    if (std::filesystem::is_directory(from / "animators")) CopyFolder("animators");
  }
  // Copies a sub-folder too (animators/ is copied with the files).
  void CopyFolder(const std::string& name) const {
    std::filesystem::copy(from_ / name, dir_ / name,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  const std::filesystem::path& path() const { return dir_.path(); }

  nlohmann::json Read(const std::string& file) const {
    std::ifstream in(dir_ / file);
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& file, const nlohmann::json& doc) const { WriteText(file, doc.dump(2)); }
  void WriteText(const std::string& file, const std::string& text) const { WriteFile(dir_ / file, text); }
  void Remove(const std::string& file) const { std::filesystem::remove(dir_ / file); }

  // Sets the value at a JSON pointer (creating the key if needed).
  void Set(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
    nlohmann::json doc = Read(file);
    doc[nlohmann::json::json_pointer(pointer)] = value;
    Write(file, doc);
  }
  // Removes the key or array entry at a JSON pointer.
  void Erase(const std::string& file, const std::string& pointer) const {
    nlohmann::json doc = Read(file);
    const nlohmann::json::json_pointer p(pointer);
    nlohmann::json& parent = doc[p.parent_pointer()];
    if (parent.is_array()) parent.erase(static_cast<size_t>(std::stoul(p.back())));
    else parent.erase(p.back());
    Write(file, doc);
  }

private:
  std::filesystem::path from_;
  TempDir dir_;
};

inline std::filesystem::path FixtureContentDir() { return std::filesystem::path(GS_FIXTURE_DIR) / "content"; }

}  // namespace gs::test
