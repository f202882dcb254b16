/*
 * Loads images and reduces them to a few numbers, so that tests can judge a picture without
 * comparing it pixel by pixel. The measuring functions expect the tightly packed four-byte pixels
 * that the reader produces, and they ignore alpha.
 */
#include "support/Png.h"

#include <cmath>
#include <cstdlib>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace gs::test {

bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba) {
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels only receives the file's own
  // count.
  unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) return false;
  rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(data);
  return true;
}

ImageStats Measure(const std::vector<uint8_t>& rgba, double minShare) {
  ImageStats s;
  const size_t n = rgba.size() / 4;
  if (n == 0) return s;
  double sum = 0, sumSq = 0;
  std::vector<size_t> bins(512, 0);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &rgba[i * 4];
    double y = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    sum += y;
    sumSq += y * y;
    // The top three bits of each channel form a 9-bit index: (255, 128, 0) gives 7, 4, 0 and so
    // bin 448 + 32 + 0 = 480.
    ++bins[static_cast<size_t>((p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5))];
  }
  double mean = sum / static_cast<double>(n);
  // Rounding can make the variance of a flat image slightly negative, and its square root would
  // then be NaN.
  s.lumaStdDev = std::sqrt(std::max(0.0, sumSq / static_cast<double>(n) - mean * mean));
  for (size_t b : bins) s.colourRegions += static_cast<double>(b) >= minShare * static_cast<double>(n);
  return s;
}

double ShareNear(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance) {
  if (rgba.size() < 4) return 0;
  size_t near = 0;
  // The comparison is strict: a tolerance of 10 accepts a difference of 9, and 0 accepts nothing.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    if (std::abs(rgba[i] - r) < tolerance && std::abs(rgba[i + 1] - g) < tolerance && std::abs(rgba[i + 2] - b) < tolerance)
      ++near;
  return static_cast<double>(near) / static_cast<double>(rgba.size() / 4);
}

}  // namespace gs::test
