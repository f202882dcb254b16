#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gs::fuzz {

// The mutation corpus: the same damaged inputs on every run, generated from the shipped
// content and a valid store, so new content files are covered the day they land.

// One damaged content folder: `apply` breaks a copy made from the shipped content.
struct ContentMutation {
  std::string name;          // e.g. "levels.json: folder", "roster.json /factions/0/name: number"
  std::string file;          // path under the content folder, e.g. "animators/popup.json"
  bool mustRefuse = true;    // false for mutations a schema may accept (a removed optional key)
  bool structural = false;   // the file as a whole is broken (replayed through the binary too)
  std::function<void(const std::filesystem::path& contentDir)> apply;
};

// Every *.json under the content folder the loader checks, animators included (not the texts
// in strings/), as paths relative to it.
std::vector<std::string> ContentFiles(const std::filesystem::path& contentDir);
std::vector<ContentMutation> ContentCorpus(const std::filesystem::path& contentDir);

// One damaged settings file: `apply` breaks a valid prefs.db (with its -wal/-shm) in place.
struct StoreMutation {
  std::string name;
  std::function<void(const std::filesystem::path& prefsDb)> apply;
};
std::vector<StoreMutation> StoreCorpus();

// One command line, from valid ones by dropping, emptying, repeating and replacing values.
std::vector<std::vector<std::string>> CommandLineCorpus();

}  // namespace gs::fuzz
