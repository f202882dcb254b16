/*
 * Draws the built-in UI pictures from formulas rather than files. BuiltinSpritePixels picks a
 * shape by name, and Paint evaluates it at the centre of each pixel of a 128 x 128 image. The
 * shapes are signed distances that Coverage turns into soft-edged alpha.
 */
#include "engine/render/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace gs {

namespace {

constexpr int kSize = 128;

// Coverage of a pixel by a shape given as a signed distance in pixels (negative inside).
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Fills the buffer with 255, then replaces only the alpha bytes, so even fully clear pixels stay
// white and filtered edges do not darken.
void Paint(std::vector<uint8_t>& rgba, const std::function<float(float x, float y)>& alphaAt) {
  rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres, in pixels from the image centre, y up.
      float px = static_cast<float>(x) + 0.5f - kSize * 0.5f;
      // Image rows run downwards while the shapes have y up: row 0 gives 64 - 0.5 = 63.5, the top.
      float py = kSize * 0.5f - (static_cast<float>(y) + 0.5f);
      float a = std::clamp(alphaAt(px, py), 0.0f, 1.0f);
      rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
}

float Disc(float x, float y, float radius) { return Coverage(std::sqrt(x * x + y * y) - radius); }

// `radius` is the middle of the band: 57 with a width of 8 covers distances 53 to 61.
float Ring(float x, float y, float radius, float width) {
  return Coverage(std::fabs(std::sqrt(x * x + y * y) - radius) - width * 0.5f);
}

// An upward arrow: a triangle head over a shaft.
float Arrow(float x, float y) {
  const float top = 58, headBase = 6, headHalf = 44, shaftHalf = 14, bottom = -58;
  float head = 0;
  if (y <= top && y >= headBase) {
    // The half width grows linearly from 0 at the tip to 44 at the base; at y = 32 it is 44 * 26 /
    // 52 = 22.
    float half = headHalf * (top - y) / (top - headBase);
    head = Coverage(std::fabs(x) - half) * Coverage(y - top) * Coverage(headBase - y);
  }
  // The extra half pixel runs the shaft slightly into the head, and taking the larger value joins
  // them without a seam.
  float shaft = Coverage(std::fabs(x) - shaftHalf) * Coverage(y - headBase - 0.5f) * Coverage(bottom - y);
  return std::max(head, shaft);
}

}  // namespace

// For an unknown name the outputs are left untouched.
bool BuiltinSpritePixels(std::string_view name, int& width, int& height, std::vector<uint8_t>& rgba) {
  // 62 pixels: the margin of 2 leaves room for the soft edge inside the image.
  const float r = kSize * 0.5f - 2.0f;
  if (name == "joystick_base")
    Paint(rgba, [r](float x, float y) { return std::max(Ring(x, y, r - 5, 8), 0.35f * Disc(x, y, r - 5)); });
  else if (name == "joystick_thumb" || name == "circle")
    Paint(rgba, [r](float x, float y) { return Disc(x, y, r); });
  else if (name == "ring")
    Paint(rgba, [r](float x, float y) { return Ring(x, y, r - 6, 10); });
  else if (name == "marker_arrow")
    Paint(rgba, [](float x, float y) { return Arrow(x, y); });
  else
    return false;
  width = height = kSize;
  return true;
}

}  // namespace gs
