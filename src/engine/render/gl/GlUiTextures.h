#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/UiRenderer.h"

namespace gs::gl {

class GlRenderer;

// Textures for UI sprites: a sprite carrying a RenderTexture id shows that (the minimap);
// one with RGBA pixels is uploaded the first time it is drawn (its pixels are read once);
// one named like a built-in picture gets that; any other draws as its colour, reported
// once per name. Uploaded textures go with their sprite (or with Clear, while the context
// is current).
class GlUiTextures {
 public:
  explicit GlUiTextures(GlRenderer& renderer) : renderer_(renderer) {}
  ~GlUiTextures();
  UiTexture For(const std::shared_ptr<const Sprite>& sprite);
  // Frees the textures of sprites that no longer exist.
  void Purge();
  void Clear();
  size_t uploadedCount() const { return bySprite_.size() + byName_.size(); }

 private:
  struct Upload {
    std::weak_ptr<const Sprite> sprite;
    uint32_t texture = 0;
  };
  GlRenderer& renderer_;
  std::unordered_map<const Sprite*, Upload> bySprite_;
  std::unordered_map<std::string, uint32_t> byName_;
  std::unordered_set<std::string> warned_;
};

}  // namespace gs::gl
