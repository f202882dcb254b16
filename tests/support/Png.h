#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace gs::test {

// Decodes a PNG to RGBA rows from the top; false if it is missing or not an image.
bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba);

// How much an image varies: the standard deviation of its luminance (0..255) and the
// number of colours (3 bits a channel) that each cover at least `minShare` of it.
struct ImageStats {
  double lumaStdDev = 0;
  int colourRegions = 0;
};
ImageStats Measure(const std::vector<uint8_t>& rgba, double minShare = 0.005);

// Share of pixels within `tolerance` of a colour on every channel.
double ShareNear(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance);

}  // namespace gs::test
