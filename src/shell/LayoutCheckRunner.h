#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace gs {

struct CommandLine;

// `gigastomp --check-layout [--size WxH] [--lang CODE]`: builds every scene headless on a
// screen of that size (in a throw-away data folder, so a player's progress is never
// touched), lets the scene show its banner, then checks what each canvas shows and opens
// every hidden panel, dialog and notice in turn (LayoutCheck). Prints one line per problem,
// "scene / panel / element: problem", then a summary. Returns 1 if any problem, 0 if none,
// 2 when the game cannot be set up.
int RunLayoutCheck(const CommandLine& cl, std::ostream& out);

// The scenes the check builds, by the names its lines use.
std::vector<std::string> LayoutCheckScenes();

}  // namespace gs
