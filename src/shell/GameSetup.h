#pragma once
#include <optional>
#include <string>

#include "content/ContentLoader.h"

namespace gs {

class App;
struct CommandLine;

// Loads the content folder the command line names (or `contentDir`) and checks the flags
// that depend on it. Nothing is created on disk, so main runs it before the App: a refused
// flag or bad content leaves no data folder, store or log behind. Returns an exit status:
// 0 with `out` set, 2 when the content is bad (problems printed, capped) or a flag refused.
int LoadGameContent(const CommandLine& cl, std::optional<GameContent>& out, const std::string& contentDir = {});

// Everything between the App and the first scene: content loaded and checked, engine
// systems installed, scenes registered, the report fields, and, for a run that starts in
// the play scene (--scene play), the menu's hand-over written from the command line.
// Returns an exit status: 0 to go on, 2 when the content is bad (the problems are printed,
// one per line).
int SetUpGame(App& app, const CommandLine& cl, const std::string& contentDir = {});
// The same with content already loaded and checked by LoadGameContent.
int SetUpGame(App& app, const CommandLine& cl, GameContent content);

// The menu's hand-over to the play scene (mode, career, faction, creature, level) as the
// command line gives it.
void WriteHandOver(const CommandLine& cl);

// The scene to start in: the splash unless --scene names another.
int StartSceneFor(const CommandLine& cl);

}  // namespace gs
