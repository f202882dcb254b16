#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gs {

// Writes `rgba` (rows from the top, 4 bytes a pixel) as a PNG. The screen has no
// transparency, so alpha is written opaque. Creates the folder if needed. On failure
// returns false and says why in `error`.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

}  // namespace gs
