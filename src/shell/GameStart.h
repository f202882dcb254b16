#pragma once
#include <optional>

#include "engine/hub/App.h"
#include "shell/WindowRunner.h"

namespace gs {

struct CommandLine;

// The report's core fields: scene, frames (counting `frames`, which must outlive the App),
// time, seed, objects, canSave.
void AddCoreReport(App& app, long& frames);

// Opens the game window unless the run is headless. 0, or 1 (with the reason and how to play
// without a window in the log) when a window was wanted and could not be opened.
int OpenWindowUnlessHeadless(App& app, const CommandLine& cl, std::optional<GameWindow>& window);

// The App's settings from the command line.
AppConfig ConfigFrom(const CommandLine& cl);

// What a run does between creating the App and its first frame: the start line in the log,
// the report's core fields (counting `frames`), the I/O systems, content and scenes, the
// window unless headless (opened before the first scene is built, so layout sees the real
// screen), the store-page opener and the first scene. Returns the exit status: 0 to run.
// `frames` must outlive the App (the report reads it at exit).
int StartGame(App& app, const CommandLine& cl, long& frames, std::optional<GameWindow>& window);

}  // namespace gs
