#pragma once
#include <string>
#include <vector>

#include "engine/loop/Event.h"

namespace gs {

// The player's options while the game runs (the window keeps them in options.ini; headless
// runs keep the defaults in memory). Every change goes through Change(), which applies what
// the game itself applies (the mixer's group volumes) and raises `changed` for the rest
// (the window front end writes the file and switches the display).
class GameOptions {
 public:
  struct Values {
    int musicVolume = 100;      // 0..100
    int effectsVolume = 100;    // 0..100
    int interfaceVolume = 100;  // 0..100
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 120;         // frames a second at most when vsync is off (0: none)
    int renderScale = 100;      // % of the window's pixels the 3D view is drawn with, 50..100
    int uiScale = 100;          // % size of the play screen's controls, 80..150
    bool cameraShake = true;
    bool pauseOnFocusLoss = true;
    bool captions = true;       // a short line on screen for each sound cue that tells something
    bool operator==(const Values&) const = default;
  };

  static const Values& values();
  // Takes `v` (clamped to the ranges above), applies it and raises `changed`.
  static void Change(const Values& v);
  // Sets without raising (loading the file at start), still applied.
  static void Load(const Values& v);
  static Event<>& changed();

  // Shows the texts in `code` from now on (the string table reloaded from its folder) and
  // raises `languageChanged` (the window keeps it in options.ini). Screens built before keep
  // their words until they relabel or are built again.
  static void ChangeLanguage(const std::string& code);
  static Event<>& languageChanged();
  // The languages a player may choose, by code: English first, then the others the game
  // ships by code. The test language xx only while the game shows it (--lang xx).
  static std::vector<std::string> Languages();

  // The frame caps the options screen steps through (0: none).
  static constexpr int kFrameCaps[] = {30, 60, 90, 120, 144, 240, 0};

 private:
  static void Apply();
};

}  // namespace gs
