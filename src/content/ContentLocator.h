#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gs {

// Where the game's content folder is, in this order: --content DIR, the GIGASTOMP_CONTENT
// variable, the installed folder beside the binary (../share/gigastomp/content from the
// folder of its real path), and last the source tree's content/ for a binary that runs from
// the build folder (development only). A folder named by the player that is not a folder
// is an error, not a reason to look further.
struct ContentLookup {
  std::optional<std::string> flag;    // --content
  std::optional<std::string> env;     // GIGASTOMP_CONTENT (an empty value counts as unset)
  std::filesystem::path executable;   // the binary's real path; empty when unknown
  std::filesystem::path installed;    // from the binary's folder, e.g. ../share/gigastomp/content
  std::filesystem::path buildTree;    // the source tree's content/; empty in a package build
  std::filesystem::path buildFolder;  // binaries under it (or of unknown path) may read buildTree; empty: any may

  // The lookup this process makes: the environment, /proc/self/exe, the build's paths.
  static ContentLookup ForThisProcess(std::optional<std::string> flag);
};

struct ContentLocation {
  std::filesystem::path dir;
  std::string source;  // "--content", "GIGASTOMP_CONTENT", "installed", "build tree"
  std::string error;   // when nothing was found: what was tried and how to say where it is
  bool ok() const { return error.empty(); }
};

ContentLocation FindContent(const ContentLookup& lookup);

}  // namespace gs
