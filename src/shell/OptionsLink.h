#pragma once
#include <filesystem>

#include "engine/hub/EngineSystem.h"
#include "engine/loop/Event.h"
#include "shell/Options.h"

namespace gs {

class WindowSystem;

// Keeps the options file and the window in step with the options the player changes in the
// game: at start it hands the file's values to GameOptions and Controls; after every change
// it writes options.ini at once (a temporary file renamed over it, so a crash never leaves
// half a file) and switches fullscreen and vsync on the window. A language the player picks
// is kept too; the one the run started in (--lang, LANG) is not written until then. Values the command line set
// for this run only (--size, --fullscreen, --windowed) are written only when changed here.
class OptionsLink : public EngineSystem {
 public:
  OptionsLink(std::filesystem::path file, Options options, WindowSystem* window);
  ~OptionsLink() override;
  OptionsLink(const OptionsLink&) = delete;
  OptionsLink& operator=(const OptionsLink&) = delete;

  const Options& options() const { return options_; }
  // Writes the file now; false (logged) when it cannot be written.
  bool Write();
  int writes() const { return writes_; }

  // The game's view of a file's options, and back.
  static void ToGame(const Options& o);
  static void FromGame(Options& o);

 private:
  void OnChanged();
  std::filesystem::path file_;
  Options options_;
  WindowSystem* window_;
  EventToken optionsToken_, controlsToken_, languageToken_;
  int writes_ = 0;
  bool fullscreen_ = false;  // the game's fullscreen at the last change
};

}  // namespace gs
