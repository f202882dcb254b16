/*
 * Builds UI objects, turns them into a draw list, draws that through ImGui and the GL renderer
 * into a small off-screen target, and checks the colours read back. SetUp creates the canvas that
 * the tests hang their graphics on; a test then calls Draw and samples the result with At. Draw
 * refills both the draw list and the pixel buffer, so samples describe the latest Draw and a
 * changed graphic needs another one. The GL context has to exist before the renderer, and the
 * renderer before the font and sprite textures; teardown goes the other way.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/object/GameObject.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "adapters/gl/GlTestWindow.h"
#include "engine/render/gl/GlUiTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

struct Px {
  int r, g, b;
};

// The UI model drawn by the real renderer into a 192×108 target (a tenth of the reference).
class GlUiTest : public test::IoTest {
 protected:
  void SetUp() override {
    std::string error;
    // The skip returns from SetUp and the test body is not run, but TearDown still is, with layer
    // and textures still null.
    if (!test::OpenTestWindow(window, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    ASSERT_TRUE(renderer.Init(window.dialect(), error)) << error;
    layer = std::make_unique<ImGuiLayer>();
    unsigned char* atlas = nullptr;
    int w = 0, h = 0;
    layer->FontAtlas(&atlas, &w, &h);
    // The font atlas is uploaded once and its id handed back to the layer, so text and shapes can
    // refer to it when the frame is drawn.
    font = renderer.CreateTexture(w, h, atlas, true);
    layer->SetFontTexture(font);
    textures = std::make_unique<gl::GlUiTextures>(renderer);
    Screen::SetSize(192, 108);
    canvas = ui::CreateCanvas("ui");
  }
  void TearDown() override {
    // An uninitialised renderer means SetUp stopped early, so there are no textures to clear and
    // dereferencing the pointer would crash.
    if (!renderer.initialised()) return;
    // GL objects are deleted while their context still exists, which is why the window closes
    // last.
    textures->Clear();
    renderer.DeleteTexture(font);
    renderer.Shutdown();
    window.Close();
  }
  void Draw() {
    frame(1);
    // Black first, then the UI over it.
    ImDrawList* dl = nullptr;
    layer->BeginFrame(192, 108, 1.0f / 60);
    dl = layer->Background();
    // The opaque black backdrop gives blending a known base: a colour at alpha 0.5 reads back as
    // about half its value.
    dl->AddRectFilled({0, 0}, {192, 108}, IM_COL32(0, 0, 0, 255));
    io.ui.CollectDrawList(list);
    // The callback resolves a sprite to its GL texture at draw time, so the draw list itself can
    // stay free of GL ids.
    UiRenderer::Draw(list, *dl, *layer, [this](const std::shared_ptr<const Sprite>& s) { return textures->For(s); });
    renderer.DrawUi(layer->EndFrame(), 192, 108, &target);
    ASSERT_TRUE(renderer.ReadPixels(0, 0, pixels, &target));
  }
  // Pixel at reference coordinates (1920×1080, origin bottom-left).
  Px At(float refX, float refY) const {
    // Row 0 of the buffer is the top of the picture, so y is flipped. At(1160, 740) gives x = 116
    // and y = 107 - 74 = 33, hence byte (33 * 192 + 116) * 4 = 25808. There is no bounds check:
    // refX must stay within 0 to 1919 and refY within 0 to 1079.
    int x = static_cast<int>(refX / 10.0f), y = 107 - static_cast<int>(refY / 10.0f);
    size_t i = (static_cast<size_t>(y) * 192 + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  Window window;
  gl::GlRenderer renderer;
  std::unique_ptr<ImGuiLayer> layer;
  std::unique_ptr<gl::GlUiTextures> textures;
  uint32_t font = 0;
  GameObject* canvas = nullptr;
  RenderTexture target{192, 108};
  UiDrawList list;
  std::vector<uint8_t> pixels;
};

TEST_F(GlUiTest, RadialFillCoversItsShareClockwiseFromTheTop) {
  // The dial spans 560 to 1360 across and 140 to 940 up. The sample points, 200 units from the
  // centre both ways, each lie well inside one quarter, away from the fill's edges.
  Image* dial = ui::AddPanel(canvas, "dial", ui::Place::Centre({}, {800, 800}), Color(1, 0, 0, 1));
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 2;  // top
  dial->setFillAmount(0.25f);
  Draw();
  EXPECT_GT(At(960 + 200, 540 + 200).r, 200) << "upper right quarter filled";
  EXPECT_LT(At(960 - 200, 540 + 200).r, 20) << "upper left empty";
  EXPECT_LT(At(960 + 200, 540 - 200).r, 20) << "lower right empty";
  // Three quarters clockwise from the top run through the right and bottom to the left side,
  // leaving the upper left quarter.
  dial->setFillAmount(0.75f);
  Draw();
  EXPECT_GT(At(960 + 200, 540 - 200).r, 200);
  EXPECT_GT(At(960 - 200, 540 - 200).r, 200);
  EXPECT_LT(At(960 - 200, 540 + 200).r, 20) << "the last quarter stays empty";
}

TEST_F(GlUiTest, GroupAlphaOutlinesAndDisabledTintsReachThePixels) {
  Image* faded = ui::AddPanel(canvas, "faded", ui::Place::BottomLeft({100, 100}, {400, 400}), Color(0, 1, 0, 1));
  faded->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  Image* boxed = ui::AddPanel(canvas, "boxed", ui::Place::BottomLeft({1000, 300}, {300, 300}), Color(0, 0, 1, 1));
  Outline* o = boxed->gameObject()->AddComponent<Outline>();
  o->effectColor = Color(1, 1, 1, 1);
  // The box covers x 1000 to 1300 and y 300 to 600. Its copy, moved 60 right and 60 down, covers
  // 1060 to 1360 and 240 to 540, so (1330, 270) is in the copy but outside the box.
  o->effectDistance = {60, -60};
  Button* locked = ui::AddButton(canvas, "locked", ui::Place::BottomRight({-100, 600}, {400, 300}), "", nullptr,
                                 Color(1, 1, 1, 1));
  locked->interactable = false;
  Draw();
  Px half = At(300, 300);
  EXPECT_NEAR(half.g, 128, 4) << "half-transparent group over black";
  EXPECT_GT(At(1150, 450).b, 200) << "the graphic itself";
  Px outline = At(1330, 270);  // beyond its bottom-right edge, where the copy is offset
  EXPECT_GT(outline.r, 200);
  EXPECT_GT(outline.g, 200);
  // The button runs from 1420 to 1820 across and 600 to 900 up, so this is its centre.
  Px lockedPx = At(1920 - 300, 750);
  // The expected colour comes from the button's own first vertex, so the test holds for whatever
  // disabled tint the model uses.
  const UiDrawCommand* cmd = list.For(locked->gameObject()).front();
  Color tint = list.vertices[cmd->firstVertex].color;
  EXPECT_LT(tint.r, 0.99f) << "the model tints a disabled button";
  EXPECT_NEAR(lockedPx.r, tint.r * tint.a * 255, 4) << "and that tint is what is drawn";
}

TEST_F(GlUiTest, SpritePicturesBuiltInsAndTheMinimapTexture) {
  auto checker = std::make_shared<Sprite>();
  checker->name = "checker";
  checker->width = checker->height = 2;
  checker->rgba = {255, 0, 0, 255, 0, 255, 0, 255,  // top row: red, green
                   0, 0, 255, 255, 255, 255, 255, 255};
  // Each texel covers 200 by 200 units, so samples at 100 and 300 hit texel centres, where
  // filtering does not mix in the neighbours.
  ui::AddImage(canvas, "pic", ui::Place::BottomLeft({0, 0}, {400, 400}), checker);
  ui::AddImage(canvas, "dot", ui::Place::BottomLeft({600, 0}, {400, 400}), Sprite::Named("circle"), Color(1, 1, 0, 1));
  RenderTexture map(16, 16);
  auto mapSprite = Sprite::Named("minimap");
  // The sprite refers to the render texture by id and carries no pixels, so later drawing into the
  // map shows up without touching the image.
  mapSprite->texture = map.id();
  ui::AddImage(canvas, "map", ui::Place::BottomLeft({1200, 0}, {400, 400}), mapSprite);
  Draw();
  EXPECT_GT(At(100, 300).r, 200) << "top-left texel at the top-left";
  EXPECT_GT(At(300, 300).g, 200);
  EXPECT_GT(At(100, 100).b, 200);
  EXPECT_GT(At(800, 200).r, 200) << "circle centre, tinted yellow";
  // This point is 190 units from the centre (800, 200) on both axes, about 269 away, beyond the
  // circle's radius of 200.
  EXPECT_LT(At(610, 10).r, 30) << "circle corner is clear";
  EXPECT_LT(At(1400, 200).r + At(1400, 200).g, 10) << "an undrawn render texture shows nothing";
  // The checker and the circle were uploaded; the render texture already lives on the GPU and is
  // not counted.
  EXPECT_EQ(textures->uploadedCount(), 2u);

  // Draw into the render texture: red at its top, blue at its bottom.
  layer->BeginFrame(16, 16, 1.0f / 60);
  // ImGui's y grows downwards, so rows 0 to 8 are the top half.
  layer->Background()->AddRectFilled({0, 0}, {16, 8}, IM_COL32(255, 0, 0, 255));
  layer->Background()->AddRectFilled({0, 8}, {16, 16}, IM_COL32(0, 0, 255, 255));
  renderer.DrawUi(layer->EndFrame(), 16, 16, &map);
  ASSERT_NE(map.nativeTexture(), 0u);
  Draw();
  // The image spans 0 to 400 in height, so 350 is in its upper half and 50 in its lower. Red and
  // blue would swap if the render texture were sampled upside down.
  EXPECT_GT(At(1400, 350).r, 200) << "the texture's top shows at the image's top";
  EXPECT_GT(At(1400, 50).b, 200);
}

}  // namespace
}  // namespace gs
