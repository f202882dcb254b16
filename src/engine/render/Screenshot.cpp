#include "engine/render/Screenshot.h"

#include <system_error>

// Our own copy of the writer, so nothing clashes with other users of stb in the process.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace gs {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "image of " + std::to_string(width) + "x" + std::to_string(height) + " has " +
            std::to_string(rgba.size()) + " bytes";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::vector<uint8_t> opaque(rgba);
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  // Write beside the target and rename, so a reader never sees half a file.
  std::filesystem::path partial = file;
  partial += ".partial";
  if (!stbi_write_png(partial.string().c_str(), width, height, 4, opaque.data(), width * 4)) {
    std::filesystem::remove(partial, ec);
    error = "cannot write " + file.string();
    return false;
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace gs
