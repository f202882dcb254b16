#pragma once
#include <string>

namespace gs {

class App;
struct CommandLine;

// Everything between the App and the first scene: content loaded and checked, engine
// systems installed, scenes registered, the report fields, and, for a run that starts in
// the play scene (--scene play), the menu's hand-over written from the command line.
// Returns an exit status: 0 to go on, 2 when the content is bad (the problems are printed,
// one per line).
int SetUpGame(App& app, const CommandLine& cl, const std::string& contentDir = {});

// The menu's hand-over to the play scene (mode, career, faction, creature, level) as the
// command line gives it.
void WriteHandOver(const CommandLine& cl);

// The scene to start in: the splash unless --scene names another.
int StartSceneFor(const CommandLine& cl);

}  // namespace gs
