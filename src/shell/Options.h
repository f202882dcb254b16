#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gs {

// Player options that are not game progress, in a text file the player can fix by hand:
// `$XDG_CONFIG_HOME/gigastomp/options.ini` (default `~/.config/gigastomp/options.ini`).
// One `key = value` a line, `#` starts a comment. A bad value is reported in the log and
// its default used; keys this build does not know are kept when the file is saved.
struct Options {
  bool fullscreen = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool vsync = true;
  int frameCap = 120;  // frames a second at most (0: no cap); matters when vsync is off
  float volume = 1.0f; // master volume, 0..1
  std::string language; // "en", "de", ...; empty: the system's (LANG)

  std::vector<std::pair<std::string, std::string>> unknown;

  static constexpr int kMaxProblemsLogged = 20;
  static constexpr size_t kMaxProblemLength = 200;

  static std::filesystem::path DefaultPath();
  // A missing file gives the defaults. Problems are logged and also returned: at most
  // kMaxProblemsLogged of them, then one line with the count, each cut to kMaxProblemLength.
  static Options Load(const std::filesystem::path& file, std::vector<std::string>* problems = nullptr);
  bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
};

}  // namespace gs
