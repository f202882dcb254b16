/*
 * Finds the content folder in two steps. ForThisProcess gathers the facts from the environment,
 * the running binary and the build settings; FindContent then picks a folder from them.
 * FindContent reads nothing of the process itself, only the lookup and the file system, so a
 * lookup filled in by hand works just as well.
 */
#include "content/ContentLocator.h"

#include <cstdlib>

namespace gs {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Lexically inside: both paths are already absolute and free of symbolic links.
bool Inside(const fs::path& file, const fs::path& folder) {
  // Compares whole path parts: /b/bin/game seen from /b is bin/game and counts as inside, while
  // /bx/game gives ../bx/game and does not.
  const fs::path rel = file.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

fs::path RealPath(const fs::path& p) {
  std::error_code ec;
  fs::path real = fs::canonical(p, ec);
  return ec ? p : real;
}

}  // namespace

ContentLookup ContentLookup::ForThisProcess(std::optional<std::string> flag) {
  ContentLookup l;
  l.flag = std::move(flag);
  if (const char* env = std::getenv("GIGASTOMP_CONTENT")) l.env = env;
  std::error_code ec;
  l.executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) l.executable.clear();
#ifdef GS_INSTALLED_CONTENT
  l.installed = GS_INSTALLED_CONTENT;
#else
  l.installed = "../share/gigastomp/content";
#endif
#ifdef GS_CONTENT_DIR
  l.buildTree = GS_CONTENT_DIR;
#endif
#ifdef GS_BUILD_DIR
  // The link in /proc gives a resolved path, so the build folder has to be resolved too before
  // Inside can compare them.
  l.buildFolder = RealPath(GS_BUILD_DIR);
#endif
  return l;
}

ContentLocation FindContent(const ContentLookup& l) {
  if (l.flag) return {*l.flag, "--content", {}};
  if (l.env && !l.env->empty()) {
    if (IsFolder(*l.env)) return {*l.env, "GIGASTOMP_CONTENT", {}};
    return {{}, {}, "GIGASTOMP_CONTENT: '" + *l.env + "' is not a folder"};
  }
  std::string tried;
  if (!l.executable.empty()) {
    // With the default path, /opt/g/bin/game leads to /opt/g/share/gigastomp/content. An absolute
    // installed path replaces the binary's folder altogether.
    const fs::path installed = (l.executable.parent_path() / l.installed).lexically_normal();
    if (IsFolder(installed)) return {installed, "installed", {}};
    tried = installed.string();
  }
  // Where the binary is cannot be known everywhere (the browser's file system has no
  // /proc); then nothing says it was moved out of the build.
  const bool fromBuild = l.buildFolder.empty() || l.executable.empty() || Inside(l.executable, l.buildFolder);
  if (!l.buildTree.empty() && fromBuild) {
    if (IsFolder(l.buildTree)) return {l.buildTree, "build tree", {}};
    tried += (tried.empty() ? "" : ", ") + l.buildTree.string();
  }
  return {{}, {},
          "the game's content was not found" + (tried.empty() ? std::string() : " (looked in " + tried + ")") +
              "; pass --content DIR or set GIGASTOMP_CONTENT"};
}

}  // namespace gs
