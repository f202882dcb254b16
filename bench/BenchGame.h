#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "support/TestApp.h"
#include "engine/diag/Random.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs::bench {

// The game set up in a headless App as `gigastomp` would with these flags; aborts when the
// flags or the shipped content are bad, since no figure would mean anything then.
inline void SetUpGameFor(TestApp& app, const std::vector<std::string>& args) {
  InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));
  ParseResult r = ParseCommandLine(args);
  if (!r.ok() || SetUpGame(app, r.options) != 0) std::abort();
  // The app was seeded when it was made, before the flags were read: --seed takes over here,
  // as it does when the game's binary makes its app from them.
  Random::InitState(r.options.seed);
}

}  // namespace gs::bench
