#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/render/ImGuiLayer.h"

namespace gs {
namespace {

// The shipped languages and the screens' signs draw as letters, not as the missing-glyph box,
// in every face the UI uses.
TEST(ImGuiLayerFont, CoversLatinExtendedGreekCyrillicAndTheSigns) {
  ImGuiLayer fonts;
  if (!fonts.hasDejaVu()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  const struct {
    const char* what;
    ImWchar c;
  } glyphs[] = {{"ä (Latin-1)", 0x00E4},  {"ő (Latin Extended-A)", 0x0151}, {"ș (Latin Extended-B)", 0x0219},
                {"ẽ (Latin Extended Additional)", 0x1EBD}, {"Ω (Greek)", 0x03A9}, {"Ж (Cyrillic)", 0x0416},
                {"– (dash)", 0x2013}, {"✓ (tick)", 0x2713}, {"▲ (triangle)", 0x25B2}};
  for (bool bold : {false, true})
    for (float px : {18.0f, 48.0f})
      for (const auto& g : glyphs)
        EXPECT_NE(fonts.Font(px, bold)->FindGlyphNoFallback(g.c), nullptr) << g.what << " at " << px << (bold ? " bold" : "");
}

}  // namespace
}  // namespace gs
