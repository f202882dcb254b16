#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/ContentLoader.h"
#include "engine/hub/App.h"
#include "shell/CommandLine.h"
#include "shell/WindowRunner.h"

namespace gs {

class ReplaySession;

// One run of the game, from its command line to its exit status: the desktop's main and
// the browser's runner both go through it, in this order: Prepare, Start, then Run (all
// frames at once) or Step (one frame per call, the browser's animation frames), Finish.
class GameRun {
 public:
  // Where the host differs from a desktop process.
  struct Host {
    // The line printed after a refused flag.
    std::string flagsHint = "Run 'gigastomp --help' for the list of flags.";
    // False: the console is the log (no log.txt).
    bool logToFile = true;
    // Non-empty: a recording to replay must be a file inside this folder (a relative path
    // is taken from it).
    std::filesystem::path replayFolder;
  };

  explicit GameRun(Host host);
  GameRun() : GameRun(Host{}) {}
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Everything before the App: the flags (help and version answered), the output paths,
  // the language kept in options.ini, the layout check, the recording to replay, and the
  // content with the flags that depend on it. A refused run creates no data folder, store
  // or log and rotates nothing. The exit status when the run ends here, else nothing.
  std::optional<int> Prepare(ParseResult parsed);

  // The App (`onApp` sees it first, e.g. to hook its store) and everything up to the first
  // scene: the start line, the report's core fields, the I/O systems, content and scenes,
  // the window unless headless, the store-page opener, the recording, the first scene.
  // 0 to run, else the exit status.
  int Start(void (*onApp)(App&) = nullptr);

  // All frames, in the window or headless.
  void Run();
  // One frame in the window. False once the run is over.
  bool Step();

  // The end of a run that started: the window's end (the screenshot checked, the options
  // file written), the recording written, the App shut down (saved), the report printed
  // when asked. Returns the exit status: 1 when an asked-for screenshot or recording was
  // not written, else 0.
  int Finish();

  const CommandLine& commandLine() const { return cl_; }
  App* app() { return app_.get(); }
  GameWindow* window() { return window_ ? &*window_ : nullptr; }
  long frames() const { return frames_; }
  bool windowed() const { return loop_ != nullptr; }

 private:
  int OpenWindow();

  Host host_;
  CommandLine cl_;
  std::optional<GameContent> content_;
  std::unique_ptr<ReplaySession> session_;
  long frames_ = 0;  // read by the report, so it outlives the App
  bool signalsInstalled_ = false;
  std::unique_ptr<App> app_;
  std::optional<GameWindow> window_;
  std::unique_ptr<WindowLoop> loop_;
};

}  // namespace gs
