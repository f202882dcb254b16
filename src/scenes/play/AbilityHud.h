#pragma once
#include <string>

#include "engine/object/GameObject.h"

namespace gs {

class GameManager;
class GameUiManager;

// The ability buttons in a thumb's reach at the bottom right (each with its radial fill and
// charge count, pressed by tap, key or pad button) and the in-game shop on its own canvas
// above the play screen: the ability offer, the purchase confirmation, the exchange panel
// and its confirmation, and the shop's notices. Wires the managers' fields to them.
class AbilityHud {
 public:
  static void Build(GameObject* hud, GameManager& gm, GameUiManager& ui);
  // Shown on the shop's own canvas, above its panels.
  static void ShowShopNotice(const std::string& text);
};

}  // namespace gs
