#pragma once

namespace gs {

class GameManager;

// The play driver's sound sources (click, warning, chime, purchase, power use, lose,
// level-up, level complete), each an AudioSource with its synthesised clip under one object.
class PlaySounds {
 public:
  static void Wire(GameManager& gm);
};

}  // namespace gs
