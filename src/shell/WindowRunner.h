#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "shell/Options.h"

namespace gs {

class App;
class AudioBackend;
class OptionsLink;
class WindowSystem;
struct CommandLine;
class ReplaySession;

// The open game window and the options file it was opened from.
struct GameWindow {
  WindowSystem* system = nullptr;  // owned by the App
  OptionsLink* link = nullptr;     // owned by the App: writes every change the player makes
  std::filesystem::path optionsFile;
  Options options;
  bool optionsExisted = false;
};

// Opens the game window for `app` (size and mode from options.ini, overridden by the
// command line) and plugs it into the frame loop. Empty with `error` set when there is
// no display or no OpenGL 3.3.
std::optional<GameWindow> OpenGameWindow(App& app, const CommandLine& cl, std::string& error);

// The window's sound: SDL_mixer, opened beside the first frames (looking for a device must
// not delay the window). The same thread makes every sound of the library and converts it
// to the device's format (headless runs make each on first use), so neither the first roar
// nor any first play stalls or allocates in a frame. In the browser: SDL_mixer at once.
std::unique_ptr<AudioBackend> OpenWindowAudio();

// Runs real-time frames until the game quits or `--seconds` of unscaled time have
// passed, taking the `--screenshot` at `--at`. Returns the exit status: 0, or 1 when a
// requested screenshot was not written. The frame cap is the options' of each frame.
// Writes the options file at the end when there was none yet, so there is one to edit
// (every change the player makes is written at once). A replay session gives each frame
// its recorded length (the loop keeps that pace) and ends the run with the recording.
int RunWindowed(App& app, GameWindow& window, const CommandLine& cl, long& frames, ReplaySession* session = nullptr);

// RunWindowed one frame at a time, for a host that calls back once per frame (the
// browser's animation frames).
class WindowLoop {
 public:
  // A replay session gives each frame its recorded length; a recording notes each one.
  WindowLoop(App& app, GameWindow& window, const CommandLine& cl, ReplaySession* session = nullptr);
  // One frame: events, App::Frame. False once the run is over (quit, --seconds, stop
  // signal, the replay's last frame).
  bool Step(long& frames);
  // Waits out the rest of the frame: the replay's recorded pace, else the options' frame
  // cap (desktop, no vsync).
  void Pace() const;
  // The exit status, after the options file is written when it should be.
  int Finish();

 private:
  App& app_;
  GameWindow& gw_;
  const CommandLine& cl_;
  ReplaySession* session_;
  double at_ = 1.0, freq_ = 1, dt_ = 0;
  uint64_t last_ = 0, start_ = 0;
};

}  // namespace gs
