#pragma once
#include <cstdint>

namespace gs {

// An off-screen image a camera draws into (the minimap) and a UI image shows. The window's
// renderer makes the GPU side on first use and publishes its texture name here;
// headless it stays 0 and nothing is drawn. A UI Sprite shows one by carrying its id in
// `Sprite::texture`; the id stays the same when the size changes.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes are kept within 1..4096; the GPU side follows on its next draw.
  void Resize(int width, int height);
  uint32_t id() const { return id_; }

  // The GL texture name, 0 until the renderer has drawn into it once.
  uint32_t nativeTexture() const { return nativeTexture_; }
  void setNativeTexture(uint32_t name) { nativeTexture_ = name; }

  // The live render texture with this id, or nullptr.
  static RenderTexture* Find(uint64_t id);

 private:
  int width_, height_;
  uint32_t id_;
  uint32_t nativeTexture_ = 0;
};

}  // namespace gs
