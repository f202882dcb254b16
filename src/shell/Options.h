#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Controls.h"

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
  int musicVolume = 100;      // 0..100, each group under the master volume
  int effectsVolume = 100;
  int interfaceVolume = 100;
  int renderScale = 100;      // % of the window's pixels the 3D view is drawn with, 50..100
  int uiScale = 100;          // % size of the play screen's controls, 80..150
  bool cameraShake = true;
  bool pauseOnFocusLoss = true;
  bool captions = true;  // sound cues also shown as a short line on screen
  // key_<action>, key_<action>_alt, pad_<action> (docs/controls.md has the defaults).
  std::array<Controls::Binding, Controls::kActions> bindings = DefaultBindings();
  static std::array<Controls::Binding, Controls::kActions> DefaultBindings();

  std::vector<std::pair<std::string, std::string>> unknown;

  static constexpr int kMaxProblemsLogged = 20;
  static constexpr size_t kMaxProblemLength = 200;
  // A larger file is refused unread (a hand-kept options file is a few hundred bytes).
  static constexpr size_t kMaxFileBytes = 1024 * 1024;

  static std::filesystem::path DefaultPath();
  // A missing file gives the defaults. Problems are logged and also returned: at most
  // kMaxProblemsLogged of them, then one line with the count, each cut to kMaxProblemLength.
  static Options Load(const std::filesystem::path& file, std::vector<std::string>* problems = nullptr);
  bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
};

}  // namespace gs
