/*
 * Checks the geometry an image emits: how much of its rectangle a partial fill covers, and how a
 * sprite's region and aspect ratio shape the mesh. The fill tests set a method, origin, direction
 * and amount, collect the draw list, and compare the area and bounds of the mesh with the expected
 * share. Area and bounds are needed together, since a wrong shape can match one of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"
#include "support/UiHelpers.h"

namespace gs {
namespace {

// Finite values are clamped to 0 to 1, but NaN and infinity both become 0. Infinity therefore must
// not be treated as just another value above 1, which would give a full image.
TEST(ImageFill, AmountIsKeptInRange) {
  TestApp app;
  Image* img = GameObject::Create("i")->AddComponent<Image>();
  const std::pair<float, float> cases[] = {{0.25f, 0.25f},
                                           {-0.5f, 0.0f},
                                           {1.7f, 1.0f},
                                           {0.0f, 0.0f},
                                           {1.0f, 1.0f},
                                           {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           {std::numeric_limits<float>::infinity(), 0.0f}};
  for (auto [in, out] : cases) {
    img->setFillAmount(in);
    EXPECT_EQ(img->fillAmount(), out) << in;
  }
}

// The meaning of `origin` depends on the method. Horizontal fills use 0 for left and 1 for right,
// vertical ones 0 for bottom and 1 for top, and the radial cases start at the bottom for 0, the
// right for 1 and the top for 2.
struct FillCase {
  const char* label;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Expected drawn bounds as fractions of the 400×200 rect, in draw space (y down).
  float x0, y0, x1, y1;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.label; }

class ImageFillGeometry : public test::IoTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillGeometry, CoversTheFilledShare) {
  const FillCase& c = GetParam();
  Screen::SetSize(1920, 1080);
  GameObject* canvas = ui::CreateCanvas("c");
  // A 400×200 rect with its top-left at (100, 100) in draw space.
  Image* img = ui::AddPanel(canvas, "bar", ui::Place::TopLeft({100, -100}, {400, 200}), Color::white());
  img->type = Image::Type::Filled;
  img->fillMethod = c.method;
  img->fillOrigin = c.origin;
  img->fillClockwise = c.clockwise;
  img->setFillAmount(c.amount);
  UiDrawList l = io.ui.CollectDrawList();
  // An empty fill emits no command at all, so the test has to stop before it looks at the first
  // one.
  if (c.amount == 0) {
    EXPECT_TRUE(l.commands.empty()) << c.label;
    return;
  }
  ASSERT_EQ(l.commands.size(), 1u) << c.label;
  // The share holds for radial fills on this 2:1 rectangle too, so the sweep is measured as if the
  // rectangle were square. An eighth from the right ends exactly in the top right corner: a
  // triangle of 200 * 100 / 2 = 10000, which is 80000 / 8. For three quarters the bounds are
  // already the whole rectangle, and the area alone shows the missing part.
  EXPECT_NEAR(test::MeshArea(l, l.commands[0]), 400 * 200 * c.amount, 1.0f) << c.label;
  test::Bounds b = test::MeshBounds(l, l.commands[0]);
  EXPECT_NEAR(b.minX, 100 + 400 * c.x0, 0.01f) << c.label;
  EXPECT_NEAR(b.minY, 100 + 200 * c.y0, 0.01f) << c.label;
  EXPECT_NEAR(b.maxX, 100 + 400 * c.x1, 0.01f) << c.label;
  EXPECT_NEAR(b.maxY, 100 + 200 * c.y1, 0.01f) << c.label;
}

using FM = Image::FillMethod;
// The last argument builds the test names. GoogleTest does not accept spaces in them, so "radial
// quarter" becomes "radial_quarter".
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillGeometry,
    ::testing::Values(FillCase{"horizontal from left", FM::Horizontal, 0, true, 0.25f, 0, 0, 0.25f, 1},
                      FillCase{"horizontal from right", FM::Horizontal, 1, true, 0.25f, 0.75f, 0, 1, 1},
                      FillCase{"vertical from bottom", FM::Vertical, 0, true, 0.5f, 0, 0.5f, 1, 1},
                      FillCase{"vertical from top", FM::Vertical, 1, true, 0.3f, 0, 0, 1, 0.3f},
                      FillCase{"empty", FM::Horizontal, 0, true, 0.0f, 0, 0, 0, 0},
                      // From the bottom, clockwise (y up): a quarter sweeps into the lower-left quadrant.
                      FillCase{"radial quarter", FM::Radial360, 0, true, 0.25f, 0, 0.5f, 0.5f, 1},
                      FillCase{"radial quarter anticlockwise", FM::Radial360, 0, false, 0.25f, 0.5f, 0.5f, 1, 1},
                      FillCase{"radial from the top", FM::Radial360, 2, true, 0.5f, 0.5f, 0, 1, 1},
                      FillCase{"radial three quarters", FM::Radial360, 0, true, 0.75f, 0, 0, 1, 1},
                      FillCase{"radial eighth", FM::Radial360, 1, false, 0.125f, 0.5f, 0, 1, 0.5f},
                      FillCase{"radial full", FM::Radial360, 3, true, 1.0f, 0, 0, 1, 1}),
    [](const ::testing::TestParamInfo<FillCase>& info) {
      std::string n;
      // The cast matters because std::isalnum is undefined for negative char values.
      for (const char* p = info.param.label; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

class ImageSprite : public test::IoTest {};

TEST_F(ImageSprite, UvsFollowTheSpriteRegionAndAspectIsKept) {
  Screen::SetSize(1920, 1080);
  GameObject* canvas = ui::CreateCanvas("c");
  auto sprite = Sprite::Named("coin", {64, 32});
  // The region is a part of the texture, so the mesh must carry these limits instead of 0 to 1.
  sprite->uvMin = {0.5f, 0.25f};
  sprite->uvMax = {0.75f, 0.5f};
  Image* img = ui::AddImage(canvas, "coin", ui::Place::TopLeft({0, 0}, {200, 200}), sprite);
  img->preserveAspect = true;
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u);
  EXPECT_EQ(l.commands[0].sprite, sprite);
  test::Bounds b = test::MeshBounds(l, l.commands[0]);
  EXPECT_NEAR(b.maxX - b.minX, 200, 1e-3);
  // The width of 200 sets the scale, so a 64x32 sprite gets a height of 100. The other 100 units
  // are split into 50 above and 50 below, which puts the picture at y 50 to 150.
  EXPECT_NEAR(b.maxY - b.minY, 100, 1e-3) << "2:1 sprite letterboxed in a square";
  EXPECT_NEAR(b.minY, 50, 1e-3);
  // The picture's middle is at (100, 100), so comparing with 100 tells which corner a vertex
  // belongs to without relying on vertex order.
  for (uint32_t i = 0; i < l.commands[0].vertexCount; ++i) {
    const UiVertex& v = l.vertices[l.commands[0].firstVertex + i];
    // Top of the picture (small y in draw space) carries the sprite's top uv.
    float expectV = v.pos.y < 100 ? 0.25f : 0.5f;
    float expectU = v.pos.x < 100 ? 0.5f : 0.75f;
    EXPECT_FLOAT_EQ(v.uv.x, expectU);
    EXPECT_FLOAT_EQ(v.uv.y, expectV);
  }
}

}  // namespace
}  // namespace gs
