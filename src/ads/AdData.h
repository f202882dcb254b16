#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace gs {

struct Sprite;

// One of our games on the house banner and icon: name, store package id, picture, accent.
struct AdData {
  std::string _name;
  std::string _link;
  std::shared_ptr<Sprite> _bannerSprite;
  Color _color = Color::white();
};

// The list of games the house banner rotates through.
struct Tovi_CustomAdData {
  std::vector<AdData> _ads;
};

// One game of the promotion panel shown after won levels.
struct Brax_AdData {
  std::string gameName;
  std::shared_ptr<Sprite> adImage;
  std::shared_ptr<Sprite> gameIconImage;
  std::string adURL;  // the game's store package id
};

}  // namespace gs
