#pragma once
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "support/TestApp.h"

namespace gs::bench {

// The play scene loaded and run past its 16 s intro, so frames after this are steady play.
void StartPlaying(TestApp& app);
// The level is being played (not won, lost or waiting behind the second-chance offer).
bool Playing();
// The level has not ended: played, or paused while the ability shop is open (the bot opens
// it when an ability is not charged). Not won, lost or behind the second-chance offer.
bool LevelOn();

// Replaces the play scene's content with a city `scale` times the default one in area,
// with `scale` times the props. Call after SetUpGame.
void UseScaledCity(int scale);

}  // namespace gs::bench
