// gigastomp_paint_icon OUTDIR SIZE...: paints the game's icon with its own picture painter
// into OUTDIR/<n>x<n>/apps/gigastomp.png for each size (the hicolor sizes the install ships).
// Run by the build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image_write.h>

#include "content/Pictures.h"
#include "engine/ui/Sprite.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gigastomp_paint_icon OUTDIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "gigastomp_paint_icon: '%s' is not a size from 16 to 1024\n", argv[i]);
      return 2;
    }
    const std::string edge = std::to_string(size);
    const std::filesystem::path folder = out / (edge + "x" + edge) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto icon = gs::Pictures::GameIcon(size);
    const std::filesystem::path file = folder / "gigastomp.png";
    if (ec || !stbi_write_png(file.c_str(), icon->width, icon->height, 4, icon->rgba.data(), icon->width * 4)) {
      std::fprintf(stderr, "gigastomp_paint_icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
