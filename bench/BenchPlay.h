#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/TestApp.h"

namespace gs::bench {

// The game set up from the command line `args` on `app`, as the program does (content,
// systems, hand-over). Aborts on bad content: a benchmark of a broken game means nothing.
void SetUpGame(TestApp& app, const std::vector<std::string>& args);

// The play scene loaded and run past its 16 s intro, so frames after this are steady play.
void StartPlaying(TestApp& app);
// The level is being played (not won, lost or waiting behind the second-chance offer).
bool Playing();

// Replaces the play scene's content with a city `scale` times the default one in area,
// with `scale` times the props. Call after SetUpGame.
void UseScaledCity(int scale);

}  // namespace gs::bench
