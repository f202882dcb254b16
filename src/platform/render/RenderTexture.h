#pragma once
#include <cstdint>

namespace gs {

// An off-screen image a camera draws into (the minimap) and a UI image shows. The window's
// renderer makes the GPU side on first use and publishes its texture name here;
// headless it stays 0 and nothing is drawn.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t id() const { return id_; }

  // The GL texture name, 0 until the renderer has drawn into it once.
  uint32_t nativeTexture() const { return nativeTexture_; }
  void setNativeTexture(uint32_t name) { nativeTexture_ = name; }

 private:
  int width_, height_;
  uint32_t id_;
  uint32_t nativeTexture_ = 0;
};

}  // namespace gs
