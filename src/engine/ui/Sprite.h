#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace gs {

// A picture for an Image: a region of a texture. The renderer owns textures: it uploads
// `rgba` (width × height, row 0 at the top) the first time it meets the sprite, or finds a
// built-in picture by name (render/UiSprites.h). A non-zero `texture` is the id of a
// RenderTexture to show instead (the minimap camera's).
struct Sprite {
  std::string name;
  Vector2 uvMin{0, 0};   // texture coordinates of the top-left corner
  Vector2 uvMax{1, 1};   // and of the bottom-right corner
  Vector2 size{64, 64};  // natural size in pixels (preserveAspect uses its ratio)
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  mutable uint64_t texture = 0;

  static std::shared_ptr<Sprite> Named(std::string name, Vector2 size = {64, 64}) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->size = size;
    return s;
  }
};

}  // namespace gs
