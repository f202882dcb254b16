#pragma once

namespace gs {

class SceneManager;

// Scene 1, the main menu: the creature stage, the main panel with the profile, balances,
// store links and the ways into play, and the mode, career, level-select, roster and shop
// panels. Built in steps so the splash's bar moves.
void RegisterMenuScene(SceneManager& scenes);

}  // namespace gs
