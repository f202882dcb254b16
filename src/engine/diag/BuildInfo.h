#pragma once
#include <string>
#include <string_view>

namespace gs {

// What this binary is: written at build time (cmake/BuildInfo.cmake), so the commit is the
// one the binary was built from, not the one CMake last configured.
struct BuildInfo {
  static std::string_view Name();       // "Gigastomp"
  static std::string_view Version();    // project() version, e.g. "0.1"
  static std::string_view Commit();     // short hash, "-dirty" with local changes, or "unknown"
  static std::string_view BuildType();  // CMAKE_BUILD_TYPE, e.g. "RelWithDebInfo"
  // One line naming all four: what --version prints and the log's first line.
  static std::string Line();
};

}  // namespace gs
