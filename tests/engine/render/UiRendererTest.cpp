/*
 * Checks the last step of UI drawing, where the UI model's own draw list becomes ImGui vertices,
 * indices and commands. Most tests build a canvas, call Render and compare the ImGui list with the
 * UiDrawList it came from. Plain colour, sprites, text and malformed commands are covered in turn.
 * The final test looks at the pixels of the built-in sprites and needs neither a canvas nor ImGui.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/object/GameObject.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiSprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

// Fixture that takes a canvas through one ImGui frame. Render keeps the UI model's list in a
// member so that a test can compare it with the result. The returned list belongs to ImGui and
// holds just until the next frame begins, so a test should finish with it before calling Render
// again.
class UiRendererTest : public test::IoTest {
 protected:
  // Draws the UI model's list for this frame through ImGui and returns the ImGui list.
  const ImDrawList& Render(const UiRenderer::TextureFor& textures = {}) {
    io.ui.CollectDrawList(list);
    layer.BeginFrame(1280, 720, 1.0f / 60);
    // Drawing has to fall between BeginFrame and EndFrame, since EndFrame closes the lists and
    // hands out the draw data.
    UiRenderer::Draw(list, *layer.Background(), layer, textures);
    data = layer.EndFrame();
    return *data->CmdLists[0];
  }
  static ImU32 Col(const ImDrawList& l, int i) { return l.VtxBuffer[i].col; }

  ImGuiLayer layer;
  UiDrawList list;
  ImDrawData* data = nullptr;
};

TEST_F(UiRendererTest, PlainMeshesKeepTheirGeometryAndColoursOnTheWhitePixel) {
  GameObject* canvas = ui::CreateCanvas("c");
  ui::AddPanel(canvas, "p", ui::Place::BottomLeft({0, 0}, {960, 540}), Color(1, 0, 0, 1));
  Image* faded = ui::AddPanel(canvas, "q", ui::Place::TopRight({0, 0}, {192, 108}), Color(0, 1, 0, 1));
  faded->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  const ImDrawList& dl = Render();
  ASSERT_EQ(list.commands.size(), 2u);
  ASSERT_EQ(dl.VtxBuffer.Size, static_cast<int>(list.vertices.size()));
  ASSERT_EQ(dl.IdxBuffer.Size, static_cast<int>(list.indices.size()));
  // ImGui draws untextured shapes by sampling one white texel of the font atlas, so the vertex
  // colour comes through unchanged.
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  for (int i = 0; i < dl.VtxBuffer.Size; ++i) {
    EXPECT_FLOAT_EQ(dl.VtxBuffer[i].pos.x, list.vertices[static_cast<size_t>(i)].pos.x);
    EXPECT_FLOAT_EQ(dl.VtxBuffer[i].pos.y, list.vertices[static_cast<size_t>(i)].pos.y);
    EXPECT_FLOAT_EQ(dl.VtxBuffer[i].uv.x, white.x) << "plain colour samples the white pixel";
  }
  EXPECT_EQ(Col(dl, 0), IM_COL32(255, 0, 0, 255));
  // Vertex 4 is the first of the second panel, as each panel has four. Its alpha is 0.5 * 255 =
  // 127.5, rounded to 128.
  EXPECT_EQ(Col(dl, 4), IM_COL32(0, 255, 0, 128)) << "group alpha in the vertex colour";
  // Bottom-left panel: half the screen, from the top-left origin its top edge is y = 360.
  float minY = 1e9f;
  // Looks at the first panel's four vertices only. Its 540 canvas units cover 360 of the 720
  // pixels, so the top edge is at 720 - 360 = 360.
  for (int i = 0; i < 4; ++i) minY = std::min(minY, dl.VtxBuffer[i].pos.y);
  EXPECT_FLOAT_EQ(minY, 360.0f);
}

TEST_F(UiRendererTest, SpritesUseTheirTextureAndRenderTexturesFlip) {
  GameObject* canvas = ui::CreateCanvas("c");
  auto picture = Sprite::Named("picture");
  auto map = Sprite::Named("minimap");
  map->texture = 77;
  auto pending = Sprite::Named("pending");
  pending->texture = 78;
  ui::AddImage(canvas, "a", ui::Place::Centre({-400, 0}, {100, 100}), picture);
  ui::AddImage(canvas, "b", ui::Place::Centre({0, 0}, {100, 100}), map);
  ui::AddImage(canvas, "c", ui::Place::Centre({400, 0}, {100, 100}), pending);
  std::vector<std::string> asked;
  // The callback stands in for the real texture lookup. The handles 5 and 9 are never drawn with,
  // just recognised again in the commands. The second answer sets the flip flag, and the third has
  // no texture to give.
  const ImDrawList& dl = Render([&](const std::shared_ptr<const Sprite>& s) -> UiTexture {
    asked.push_back(s->name);
    if (s->name == "picture") return {reinterpret_cast<void*>(intptr_t{5}), false, true};
    if (s->name == "minimap") return {reinterpret_cast<void*>(intptr_t{9}), true, true};
    return {nullptr, false, false};  // nothing drawn into it yet
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"picture", "minimap", "pending"}));
  std::vector<intptr_t> textures;
  for (const ImDrawCmd& c : dl.CmdBuffer)
    if (c.ElemCount > 0) textures.push_back(reinterpret_cast<intptr_t>(c.TextureId));
  EXPECT_EQ(textures, (std::vector<intptr_t>{5, 9})) << "a sprite with nothing to show is skipped";
  ASSERT_EQ(dl.VtxBuffer.Size, 8);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(dl.VtxBuffer[i].uv.y, list.vertices[static_cast<size_t>(i)].uv.y);
    // The flip mirrors v: 0 becomes 1 and 1 becomes 0. Matching indices work because the skipped
    // sprite comes last and shifts no vertices.
    EXPECT_FLOAT_EQ(dl.VtxBuffer[4 + i].uv.y, 1.0f - list.vertices[static_cast<size_t>(4 + i)].uv.y)
        << "GL render targets run bottom-up";
  }
}

TEST_F(UiRendererTest, WithoutTexturesSpritesDrawAsTheirColour) {
  GameObject* canvas = ui::CreateCanvas("c");
  ui::AddImage(canvas, "a", ui::Place::Centre({}, {100, 100}), Sprite::Named("picture"), Color(0, 0, 1, 1));
  // Render passes an empty callback here, so the sprite falls back to a plain quad in its blue
  // colour.
  const ImDrawList& dl = Render();
  ASSERT_EQ(dl.VtxBuffer.Size, 4);
  EXPECT_FLOAT_EQ(dl.VtxBuffer[0].uv.x, ImGui::GetIO().Fonts->TexUvWhitePixel.x);
  EXPECT_EQ(Col(dl, 0), IM_COL32(0, 0, 255, 255));
}

TEST_F(UiRendererTest, TextBecomesGlyphsOfItsSize) {
  GameObject* canvas = ui::CreateCanvas("c");
  Text* t = ui::AddText(canvas, "t", ui::Place::Centre({}, {1000, 200}), "HELLO", 100);
  t->color = Color(1, 1, 0, 1);
  const ImDrawList& dl = Render();
  const UiDrawCommand* cmd = list.FindText("HELLO");
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(dl.VtxBuffer.Size, 5 * 4) << "one quad a glyph";
  // The extremes start on the wrong side of any real position, so the first vertex replaces them
  // all.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const ImDrawVert& v : dl.VtxBuffer) {
    minX = std::min(minX, v.pos.x);
    maxX = std::max(maxX, v.pos.x);
    minY = std::min(minY, v.pos.y);
    maxY = std::max(maxY, v.pos.y);
    EXPECT_EQ(v.col, IM_COL32(255, 255, 0, 255));
  }
  EXPECT_GE(minX, cmd->position.x - 1);
  EXPECT_GE(minY, cmd->position.y);
  EXPECT_LE(maxY - minY, cmd->fontSize) << "glyphs fit the line height";
  EXPECT_GT(maxY - minY, cmd->fontSize * 0.5f);
  const float measured = layer.Font(cmd->fontSize, false)->CalcTextSizeA(cmd->fontSize, FLT_MAX, 0, "HELLO").x;
  // The measured width adds up glyph advances, including the space around letters, while the quads
  // cover the drawn shapes. A fifth of the font size allows for that difference.
  EXPECT_NEAR(maxX - minX, measured, cmd->fontSize * 0.2f) << "drawn as wide as measured";
}

TEST_F(UiRendererTest, MalformedCommandsDrawNothing) {
  UiDrawList bad;
  bad.vertices = {{{0, 0}, {0, 0}, Color::white()}, {{10, 0}, {0, 0}, Color::white()}, {{0, 10}, {0, 0}, Color::white()}};
  bad.indices = {0, 1, 2};
  UiDrawCommand past;
  // Starting at vertex 2 with a count of 3 would need 5 vertices, and the list has 3.
  past.firstVertex = 2;
  past.vertexCount = 3;  // runs past the vertices
  past.indexCount = 3;
  UiDrawCommand ok;
  ok.vertexCount = 3;
  ok.indexCount = 3;
  // The bad command goes first to show that it is skipped alone: the good one after it still draws
  // its 3 vertices.
  bad.commands = {past, ok};
  layer.BeginFrame(64, 64, 1.0f / 60);
  UiRenderer::Draw(bad, *layer.Background(), layer);
  ImDrawData* d = layer.EndFrame();
  EXPECT_EQ(d->TotalVtxCount, 3);
}

TEST(UiSpritesTest, BuiltInPicturesAreTintableShapes) {
  struct Case {
    const char* name;
    bool centreOpaque;
  };
  for (const Case& c : {Case{"circle", true}, Case{"joystick_thumb", true}, Case{"ring", false},
                        Case{"joystick_base", false}, Case{"marker_arrow", true}}) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(BuiltinSpritePixels(c.name, w, h, px)) << c.name;
    ASSERT_EQ(px.size(), static_cast<size_t>(w * h * 4));
    // Rows are stored one after another with four bytes a pixel, and alpha is the fourth, hence
    // the + 3.
    auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0) << c.name << ": corners are clear";
    EXPECT_EQ(px[0], 255) << "white, so the image colour tints it";
    if (c.centreOpaque)
      EXPECT_EQ(alpha(w / 2, h / 2), 255) << c.name;
    else
      EXPECT_LT(alpha(w / 2, h / 2), 128) << c.name;
  }
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  // The arrow points up: its tip row is near the top, its widest part above the middle.
  ASSERT_TRUE(BuiltinSpritePixels("marker_arrow", w, h, px));
  auto rowWidth = [&](int y) {
    int n = 0;
    // Each comparison adds 1 or 0, so the sum counts the pixels that are more than about half
    // opaque.
    for (int x = 0; x < w; ++x) n += px[(static_cast<size_t>(y) * w + x) * 4 + 3] > 128;
    return n;
  };
  // Rows count downwards, so h / 2 - 10 lies above the middle and h / 2 + 20 below it.
  EXPECT_GT(rowWidth(h / 2 - 10), rowWidth(h / 2 + 20));
  EXPECT_FALSE(BuiltinSpritePixels("nothing", w, h, px));
}

}  // namespace
}  // namespace gs
