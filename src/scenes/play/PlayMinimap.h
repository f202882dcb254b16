#pragma once

#include "engine/object/GameObject.h"

namespace gs {

class GameManager;

// The minimap in the top-right corner of `canvas`: the minimap camera's picture, the
// creature's arrow at its centre and a ring of markers for what the level still asks for.
// Wires GameManager.MiniMap.
class PlayMinimap {
 public:
  static constexpr int kMarkers = 24;
  static GameObject* Build(GameObject* canvas, GameManager& gm);
};

}  // namespace gs
