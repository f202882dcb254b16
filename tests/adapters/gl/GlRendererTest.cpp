/*
 * Renders small scenes through the OpenGL renderer and judges them by the colours of single pixels
 * or by the draw statistics. The fixture opens a window, starts the renderer on its context and
 * adds a camera; a test then places boxes and lights and calls Shot, which draws into a 64 by 64
 * texture and copies it into a shared buffer. At reads that buffer, so it shows the latest read
 * only. On a machine without a suitable context the tests are skipped, not failed.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "support/TestApp.h"
#include "engine/camera/Camera.h"
#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlRenderer.h"
#include "adapters/gl/GlTestWindow.h"

namespace gs {
namespace {

// Channels are held as int, so sums and differences of byte values do not wrap. The sum runs from
// 0 to 765 and serves as a rough brightness.
struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!test::OpenTestWindow(window, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    ASSERT_TRUE(renderer.Init(window.dialect(), error)) << error;
    GameObject* cam = GameObject::Create("cam");
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color::black();
    // Fog would tint the colours the tests compare, so it stays off unless a test turns it on.
    RenderSettings::current().fog = false;
  }
  void TearDown() override {
    // The renderer goes first, while the window's context still exists to release its objects in.
    // GoogleTest calls TearDown after a skipped SetUp too, so both calls also run when nothing was
    // opened.
    renderer.Shutdown();
    window.Close();
  }
  MeshRenderer* Box(Vector3 pos, Color color, Vector3 scale = Vector3::one(), Color emission = Color::black()) {
    GameObject* go = GameObject::Create("box");
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale(scale);
    return go->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), Material::Create(color, emission));
  }
  Light* Sun(Vector3 euler) {
    GameObject* go = GameObject::Create("sun");
    go->transform().SetRotation(Quaternion::Euler(euler));
    return go->AddComponent<Light>();
  }
  // Renders the test camera and returns the pixel at (x, y) from the top-left.
  Rgb Shot(int x = 32, int y = 32) {
    renderer.RenderCamera(*camera, target);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in void functions.
    EXPECT_TRUE(renderer.ReadPixels(0, 0, pixels, &target));
    return At(x, y);
  }
  Rgb At(int x, int y) const {
    // Four bytes per pixel in rows of 64, counted from the top: (32, 32) starts at (32 * 64 + 32)
    // * 4 = 8320. The row length is fixed, so this fits only reads of a target 64 pixels wide.
    size_t i = (static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  TestApp app;
  Window window;
  gl::GlRenderer renderer;
  Camera* camera = nullptr;
  RenderTexture target{64, 64};
  std::vector<uint8_t> pixels;
};

TEST_F(GlRendererTest, BoxInFrontIsDrawnAndInvisibleFromInside) {
  Sun({30, 20, 0});
  MeshRenderer* box = Box({0, 0, 5}, Color(1, 0, 0));
  Rgb front = Shot();
  EXPECT_GT(front.r, 100);
  EXPECT_LT(front.g + front.b, front.r) << "the red box fills the centre";
  Rgb sky = At(1, 1);
  EXPECT_GT(sky.b, sky.r) << "the day sky around it";

  // The box now surrounds the camera, which sees only the backs of its faces.
  box->transform().SetPosition({0, 0, 0});
  box->transform().SetLocalScale({10, 10, 10});
  Rgb inside = Shot();
  EXPECT_GT(inside.b, inside.r) << "back faces are culled: from inside the box the sky shows";
}

TEST_F(GlRendererTest, FacesTowardTheLightAreBrighter) {
  Box({0, 0, 5}, Color(0.8f, 0.8f, 0.8f));
  Light* sun = Sun({0, 0, 0});  // travels +Z: lights the face looking at the camera
  Rgb lit = Shot();
  // Turned round, the light now falls on the far side, and the face the camera sees is left with
  // ambient light.
  sun->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  Rgb dark = Shot();
  EXPECT_GT(lit.sum(), dark.sum() + 150);
  sun->gameObject()->SetActive(false);
  RenderSettings::current().ambientIntensity = 0;
  Rgb none = Shot();
  EXPECT_LT(none.sum(), 10) << "no light and no ambient: black";
}

TEST_F(GlRendererTest, EmissionShowsWithoutLight) {
  RenderSettings::current().ambientIntensity = 0;
  // The surface colour is black and there is no light, so any green can come only from the
  // emission.
  Box({0, 0, 5}, Color::black(), Vector3::one(), Color(0, 1, 0));
  Rgb p = Shot();
  EXPECT_GT(p.g, 240);
  EXPECT_LT(p.r + p.b, 10);
}

TEST_F(GlRendererTest, DistantThingsFadeIntoTheFog) {
  Sun({30, 20, 0});
  RenderSettings& rs = RenderSettings::current();
  rs.fog = true;
  rs.fogStart = 5;
  rs.fogEnd = 60;
  Color fog = rs.sky->fogColor;
  // At a distance of 100 the wall lies well past fogEnd at 60, so the fog hides it completely and
  // the pixel has to match the sky's fog colour.
  Box({0, 0, 100}, Color(1, 0, 0), {40, 40, 1});
  Rgb p = Shot();
  EXPECT_NEAR(p.r, fog.r * 255, 3);
  EXPECT_NEAR(p.g, fog.g * 255, 3);
  EXPECT_NEAR(p.b, fog.b * 255, 3);
  rs.fog = false;
  EXPECT_LT(Shot().b, 60) << "the same box without fog is red";
}

TEST_F(GlRendererTest, SeeThroughBlendsOverWhatIsBehind) {
  Sun({30, 20, 0});
  Box({0, 0, 12}, Color(0, 0, 1), {6, 6, 1});
  MeshRenderer* front = Box({0, 0, 6}, Color(1, 0, 0));
  Rgb solid = Shot();
  EXPECT_LT(solid.b, 30);
  // Nothing else changes between the two shots, so the added blue has to come from the wall at 12,
  // behind the box at 6.
  front->SetSeeThrough(true, 0.5f);
  Rgb blended = Shot();
  EXPECT_GT(blended.r, 50);
  EXPECT_GT(blended.b, 50) << "the blue wall shows through";
}

TEST_F(GlRendererTest, BlobShadowDarkensTheGround) {
  Sun({90, 0, 0});
  GameObject* ground = GameObject::Create("ground");
  ground->transform().SetLocalScale({50, 1, 50});
  ground->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Plane), Material::Create(Color::white()));
  camera->transform().SetPosition({0, 10, 0});
  // The camera looks straight down, where the usual up vector would be parallel to the view;
  // forward takes its place as up.
  camera->transform().SetRotation(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
  Rgb bare = Shot();
  // The unit has no mesh, so the darkening can come only from its shadow.
  GameObject* unit = GameObject::Create("unit");
  unit->transform().SetPosition({0, 1, 0});
  auto* s = unit->AddComponent<BlobShadow>();
  s->radius = 2;
  s->opacity = 0.6f;
  Rgb shaded = Shot();
  EXPECT_LT(shaded.sum(), bare.sum() - 200);
  EXPECT_EQ(At(1, 1).sum(), bare.sum()) << "only under the unit";
}

TEST_F(GlRendererTest, SkySwapsBetweenDayAndNight) {
  camera->transform().SetRotation(Quaternion::Euler(-60, 0, 0));  // look up
  Rgb day = Shot();
  RenderSettings::current().sky = SkyMaterial::Night();
  Rgb night = Shot();
  EXPECT_GT(day.sum(), 300);
  EXPECT_LT(night.sum(), 120);
}

TEST_F(GlRendererTest, ThousandBoxesOverFiveMeshesCostSixDrawCalls) {
  Sun({40, 30, 0});
  camera->transform().SetPosition({0, 40, -30});
  camera->transform().LookAt({0, 0, 30});
  std::shared_ptr<const Mesh> meshes[] = {Mesh::Primitive(PrimitiveType::Box), Mesh::Primitive(PrimitiveType::Cylinder),
                                          Mesh::Primitive(PrimitiveType::Sphere), Mesh::Primitive(PrimitiveType::Cone),
                                          Mesh::Primitive(PrimitiveType::Capsule)};
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("b");
    // Lays out 40 columns and 25 rows, 2 apart: x runs from -40 to 38 and z from 0 to 48. All of
    // it has to be in view for the visible count of 1000.
    go->transform().SetPosition({static_cast<float>(i % 40) * 2 - 40, 0, static_cast<float>(i / 40) * 2});
    // Each object gets a colour and material of its own, so the batches have to form by mesh with
    // the colour varying inside them. With i % 5 each mesh gets 200 objects.
    go->AddComponent<MeshRenderer>(meshes[i % 5], Material::Create(Color::Hex(0x3366CCu + static_cast<unsigned>(i))));
  }
  // Draw calls add up across renders, so the count is cleared just before the one being measured.
  renderer.ResetStats();
  Shot();
  RecordProperty("scene_draw_calls", renderer.stats().sceneDrawCalls);
  EXPECT_EQ(renderer.lastPlan().visible, 1000u);
  EXPECT_EQ(renderer.stats().sceneDrawCalls, 6) << "five instanced batches and the sky";
}

TEST_F(GlRendererTest, MinimapDrawsIntoItsTexture) {
  GameObject* player = GameObject::Create("player");
  player->transform().SetPosition({30, 0, 30});
  Box({30, 0, 30}, Color::black(), {8, 1, 8}, Color(0, 1, 0));
  GameObject* mm = GameObject::Create("minimap");
  mm->AddComponent<Camera>()->backgroundColor = Color(0, 0, 1);
  auto* minimap = mm->AddComponent<MinimapCamera>();
  minimap->target = &player->transform();
  minimap->viewRadius = 20;
  // Has to stay 64, since At assumes rows of that length.
  minimap->textureSize = 64;
  // Gives the minimap component a frame to run before its camera is rendered.
  app.frames(1);
  renderer.RenderScene(160, 120);
  RenderTexture& tex = *minimap->texture();
  EXPECT_NE(tex.nativeTexture(), 0u) << "published for the UI image";
  ASSERT_TRUE(renderer.ReadPixels(0, 0, pixels, &tex));
  EXPECT_GT(At(32, 32).g, 200) << "the box under the player in the middle";
  EXPECT_GT(At(2, 2).b, 200) << "background around it";
}

// The render-scale option: the main camera draws fewer pixels, stretched over the same
// window, so the picture keeps its place and only loses detail.
TEST_F(GlRendererTest, ARenderScaleDrawsTheViewSmallerAndStretchesItOverTheWindow) {
  Screen::SetSize(160, 120);
  // RenderScene is not handed a camera as RenderCamera is, so the tag marks this one as the main
  // camera.
  camera->gameObject()->setTag("MainCamera");
  RenderSettings::current().sky = nullptr;
  RenderSettings::current().ambientIntensity = 0;
  Box({-1.5f, 0, 5}, Color::black(), Vector3::one(), Color(0, 1, 0));
  struct Case {
    float scale;
    int w, h;
  };
  // The expected sizes are the window's times the scale: 0.7 gives 160 * 0.7 = 112 by 120 * 0.7 =
  // 84.
  for (const Case& c : {Case{1.0f, 160, 120}, Case{0.5f, 80, 60}, Case{0.7f, 112, 84}}) {
    renderer.ResetStats();
    renderer.RenderScene(160, 120, c.scale);
    EXPECT_EQ(renderer.stats().sceneWidth, c.w) << c.scale;
    EXPECT_EQ(renderer.stats().sceneHeight, c.h) << c.scale;
    ASSERT_TRUE(renderer.ReadPixels(160, 120, pixels));
    // The fixture's At counts in rows of 64, while this read of the window has rows of 160. The
    // sample points stay the same at every scale, because the picture must not move.
    auto at = [&](int x, int y) {
      const size_t i = (static_cast<size_t>(y) * 160 + static_cast<size_t>(x)) * 4;
      return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_GT(at(48, 60).g, 200) << "the box left of centre at scale " << c.scale;
    EXPECT_LT(at(120, 60).sum(), 30) << "and nothing on the right at scale " << c.scale;
    EXPECT_LT(at(159, 119).sum(), 30) << "the stretched view covers the window at scale " << c.scale;
  }
  // The size is set through a static call and so is not tied to this fixture; it is put back for
  // the tests that follow.
  Screen::SetSize(1280, 720);
}

TEST_F(GlRendererTest, UiDrawListsLandWhereImGuiPutsThem) {
  ImGuiLayer layer;
  unsigned char* atlas = nullptr;
  int aw = 0, ah = 0;
  layer.FontAtlas(&atlas, &aw, &ah);
  uint32_t font = renderer.CreateTexture(aw, ah, atlas, true);
  layer.SetFontTexture(font);

  RenderSettings::current().sky = nullptr;
  // Also clears the target, so the UI colours below are blended over known black.
  renderer.RenderCamera(*camera, target);  // nothing but the black background
  layer.BeginFrame(64, 64, 1.0f / 60);
  ImDrawList* dl = layer.Background();
  dl->AddRectFilled({0, 0}, {32, 16}, IM_COL32(255, 0, 0, 255));
  dl->PushClipRect({0, 32}, {64, 64});
  dl->AddRectFilled({0, 0}, {64, 40}, IM_COL32(0, 255, 0, 128));  // clipped to rows 32..40
  dl->PopClipRect();
  dl->AddText(layer.Font(40, true), 30, {34, 40}, IM_COL32_WHITE, "W");
  renderer.DrawUi(layer.EndFrame(), 64, 64, &target);
  ASSERT_TRUE(renderer.ReadPixels(0, 0, pixels, &target));

  EXPECT_GT(At(4, 4).r, 250) << "top-left rectangle at the top-left";
  EXPECT_EQ(At(40, 4).r, 0);
  EXPECT_EQ(At(4, 20).g, 0) << "clipped away above row 32";
  Rgb half = At(4, 36);
  // Alpha 128 of 255 over black leaves 255 * 128 / 255 = 128.
  EXPECT_NEAR(half.g, 128, 3) << "half-transparent green over black";
  int white = 0;
  for (int y = 40; y < 64; ++y)
    for (int x = 34; x < 64; ++x) white += At(x, y).sum() > 600;
  EXPECT_GT(white, 20) << "the glyph came from the font atlas";
  renderer.DeleteTexture(font);
}

// Mobile ports compile the same shader bodies as GLSL ES 3.00.
TEST(GlShaderTest, EveryProgramCompilesAsGlslEs300) {
  // Stands outside the fixture, whose SetUp opens a desktop context. The extra true asks for an ES
  // one, and the dialect is checked before it is relied on.
  TestApp app;
  Window window;
  std::string error;
  if (!test::OpenTestWindow(window, error, true)) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << error;
  EXPECT_EQ(window.dialect(), gl::Dialect::Es300);
  gl::GlRenderer renderer;
  // Init succeeding is the whole check; nothing is drawn.
  EXPECT_TRUE(renderer.Init(gl::Dialect::Es300, error)) << error;
  renderer.Shutdown();
}

}  // namespace
}  // namespace gs
