#pragma once

namespace gs {

// Size of the drawable area in pixels. Headless runs keep the default landscape size so
// layout and projection code behave as on a phone.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  static void SetSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }
  static void SetDpi(float d) { dpi_ = d; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline float dpi_ = 96.0f;
};

}  // namespace gs
