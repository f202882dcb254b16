#pragma once
#include <memory>

#include "content/ContentLoader.h"

namespace gs {

class SceneManager;

// The content the play scene is built from, loaded and checked once at start-up.
class PlayContent {
 public:
  static void Set(std::shared_ptr<const GameContent> content);
  static const GameContent* Get();
};

// Registers the play scene (build index 2).
void RegisterPlayScene(SceneManager& scenes);

}  // namespace gs
