#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gs {

// Everything the `gigastomp` binary accepts. Unset optionals mean "not given".
struct CommandLine {
  bool headless = false;
  std::optional<std::string> scene;  // splash | menu | play | robot
  std::optional<std::string> mode;   // level | arena
  std::optional<int> level, career, creature, faction;
  bool autoplay = false;
  std::optional<double> seconds;
  uint64_t seed = 1;
  bool seedGiven = false;
  std::optional<std::string> dataDir;
  std::optional<bool> fullscreen;  // --fullscreen true, --windowed false
  std::optional<int> width, height;
  std::optional<std::string> screenshot;
  std::optional<double> screenshotAt;
  bool reportJson = false;
  std::optional<std::string> logFile;
  std::optional<std::string> contentDir;  // --content DIR
  std::optional<std::string> ads;  // fill | nofill | offline | fail | skip | unpaced
  std::optional<std::string> consent;  // yes | no: the player's answer to the ads question
  bool demo = false;
  bool help = false;
  bool version = false;  // --version

  // Build index of the scene to start in (0 splash unless --scene says otherwise).
  int StartScene() const;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is valid
  bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();
// Checks that need the file system, made before anything runs: the content folder must be
// a folder, the screenshot's folder must exist and be writable. Empty when fine, else the message naming the flag.
std::string CheckOutputPaths(const CommandLine& options);

}  // namespace gs
