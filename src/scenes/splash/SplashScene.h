#pragma once

namespace gs {

class SceneManager;

// Scene 0: the title art with a loading bar and percentage while the menu loads behind it.
void RegisterSplashScene(SceneManager& scenes);

}  // namespace gs
