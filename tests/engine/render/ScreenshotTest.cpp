/*
 * Checks WritePng by writing small images and reading them back, then by giving it input it must
 * refuse. Pixels are four bytes each, top row first, and failures return false.
 */
#include <gtest/gtest.h>

#include "engine/render/Screenshot.h"
#include "support/Png.h"
#include "support/TempDir.h"

namespace gs {
namespace {

TEST(ScreenshotTest, WritesTheImageTopRowFirstAndOpaque) {
  test::TempDir dir;
  const int w = 3, h = 2;
  // The alpha bytes differ on purpose (0, 10, 128, 255): each must come back as 255 while the
  // colours stay unchanged.
  std::vector<uint8_t> px = {255, 0, 0, 0, 0, 255, 0, 10, 0, 0, 255, 128,  // top row
                             9, 9, 9, 255, 20, 20, 20, 255, 30, 30, 30, 0};
  std::string error;
  auto file = dir / "shots" / "a.png";
  ASSERT_TRUE(WritePng(file, w, h, px, error)) << error;
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(test::ReadPng(file, rw, rh, back));
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  for (size_t i = 0; i < px.size(); ++i) {
    uint8_t expected = (i % 4 == 3) ? 255 : px[i];
    EXPECT_EQ(back[i], expected) << "byte " << i;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "a.png.partial"));
}

TEST(ScreenshotTest, RefusesWrongSizesAndUnwritablePaths) {
  test::TempDir dir;
  std::string error;
  // A 2x2 image needs 2 * 2 * 4 = 16 bytes, so 12 are refused.
  EXPECT_FALSE(WritePng(dir / "a.png", 2, 2, std::vector<uint8_t>(12), error));
  EXPECT_NE(error.find("2x2 has 12 bytes"), std::string::npos) << error;
  EXPECT_FALSE(WritePng(dir / "a.png", 0, 0, {}, error));
  // A plain file stands where the path needs a folder, so the write must fail.
  test::WriteFile(dir / "plain", "x");
  error.clear();
  EXPECT_FALSE(WritePng(dir / "plain" / "a.png", 1, 1, std::vector<uint8_t>(4), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
}

}  // namespace
}  // namespace gs
