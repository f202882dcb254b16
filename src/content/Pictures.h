#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace gs {

struct Sprite;

// The game's own pictures for prizes, avatars and house promotions, painted at start-up so
// no image files ship: coins, crystals, bottles, charges, creature faces, game banners.
class Pictures {
 public:
  // Named pictures content may refer to: "coin", "crystal", "bottle_speed", "bottle_damage",
  // "charge_rage", "charge_beam", "chest", "spin", and the faces "avatar_0" … "avatar_7".
  static std::shared_ptr<Sprite> Get(const std::string& name);
  static bool Has(const std::string& name);
  static const std::vector<std::string>& Names();

  // Motifs of the banners and icons of our other games.
  static const std::vector<std::string>& Motifs();
  // A banner (wide) or an icon (square) for a promoted game, in its two colours.
  static std::shared_ptr<Sprite> Banner(const std::string& motif, Color main, Color accent);
  static std::shared_ptr<Sprite> Icon(const std::string& motif, Color main, Color accent);
  // The game's own icon, the horned face of "avatar_0" on its round badge, size x size
  // pixels with transparent corners: painted into the desktop icons at build time.
  static std::shared_ptr<Sprite> GameIcon(int size);
  // A prize wheel's face: `segments` wedges of `degreesEach`, segment 0 centred at the top
  // and the rest following clockwise, so turning the wheel by i wedges brings i to the top.
  static std::shared_ptr<Sprite> WheelFace(int segments, float degreesEach);
};

}  // namespace gs
