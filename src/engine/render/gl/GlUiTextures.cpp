/*
 * Finds or makes the GL texture for a UI sprite and keeps it for later draws. For tries a render
 * texture, then the sprite's own pixels, then a built-in picture, and otherwise returns a null id.
 * Pixel uploads are cached by sprite address and freed by Purge, while built-in pictures are
 * cached by name and stay until Clear. The renderer is held by reference and used in the
 * destructor, so it must outlive this object.
 */
#include "engine/render/gl/GlUiTextures.h"

#include "engine/diag/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiSprites.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Sprite.h"

namespace gs::gl {

namespace {
void* AsId(uint32_t name) { return reinterpret_cast<void*>(static_cast<intptr_t>(name)); }
}  // namespace

GlUiTextures::~GlUiTextures() { Clear(); }

UiTexture GlUiTextures::For(const std::shared_ptr<const Sprite>& sprite) {
  const Sprite& s = *sprite;
  if (s.texture != 0) {
    RenderTexture* rt = RenderTexture::Find(s.texture);
    if (!rt) {
      // insert reports true only for a new key, which limits the log to one line; the prefix keeps
      // the different kinds of message for one name apart.
      if (warned_.insert("rt:" + s.name).second)
        Log::Error("UI sprite '" + s.name + "' shows render texture " + std::to_string(s.texture) +
                   ", which does not exist");
      return {nullptr, false, false};
    }
    // Nothing drawn into it yet: show nothing rather than stale memory.
    if (rt->nativeTexture() == 0) return {nullptr, false, false};
    return {AsId(rt->nativeTexture()), true, true};
  }
  if (!s.rgba.empty()) {
    auto it = bySprite_.find(&s);
    // The address may belong to a new sprite if the old one is gone.
    if (it != bySprite_.end() && it->second.sprite.lock() == sprite) return {AsId(it->second.texture), false, true};
    // The cast comes first so that the product is computed in size_t rather than int.
    if (s.width <= 0 || s.height <= 0 || s.rgba.size() != static_cast<size_t>(s.width) * s.height * 4) {
      if (warned_.insert("px:" + s.name).second)
        Log::Error("UI sprite '" + s.name + "' has " + std::to_string(s.rgba.size()) + " bytes for " +
                   std::to_string(s.width) + "x" + std::to_string(s.height) + " pixels; drawn as its colour");
      return {nullptr, false, true};
    }
    // An entry found here belongs to an earlier sprite at the same address, so its texture is
    // freed before the entry is overwritten and the GL name lost.
    if (it != bySprite_.end()) renderer_.DeleteTexture(it->second.texture);
    uint32_t t = renderer_.CreateTexture(s.width, s.height, s.rgba.data(), true);
    bySprite_[&s] = {sprite, t};
    return {AsId(t), false, true};
  }
  if (auto it = byName_.find(s.name); it != byName_.end()) return {AsId(it->second), false, true};
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (BuiltinSpritePixels(s.name, w, h, px)) {
    uint32_t t = renderer_.CreateTexture(w, h, px.data(), true);
    byName_[s.name] = t;
    return {AsId(t), false, true};
  }
  if (warned_.insert("name:" + s.name).second)
    Log::Info("UI sprite '" + s.name + "' has no picture; drawn as its colour");
  return {nullptr, false, true};
}

void GlUiTextures::Purge() {
  for (auto it = bySprite_.begin(); it != bySprite_.end();) {
    if (it->second.sprite.expired()) {
      renderer_.DeleteTexture(it->second.texture);
      it = bySprite_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlUiTextures::Clear() {
  // After the renderer has shut down, the names are only forgotten, without a GL call.
  if (renderer_.initialised()) {
    for (auto& [p, u] : bySprite_) renderer_.DeleteTexture(u.texture);
    for (auto& [n, t] : byName_) renderer_.DeleteTexture(t);
  }
  bySprite_.clear();
  byName_.clear();
}

}  // namespace gs::gl
