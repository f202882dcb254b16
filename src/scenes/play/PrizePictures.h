#pragma once
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace gs {

// The pictures of the level prizes, drawn here as RGBA so the game ships no image files:
// "coin", "crystal", "rage", "beam", "speedBottle", "damageBottle". One shared sprite per
// name; nullptr for a name that is none of them.
class PrizePictures {
 public:
  static std::shared_ptr<Sprite> Get(const std::string& name);
  static constexpr int kSize = 96;
};

}  // namespace gs
