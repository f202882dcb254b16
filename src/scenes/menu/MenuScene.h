#pragma once

namespace gs {

class SceneManager;

// Scene 1 until the main menu is built: a title, the coin balance and a button back into
// the career at the highest unlocked level.
void RegisterMenuScene(SceneManager& scenes);

}  // namespace gs
