/*
 * Checks the numbers and text behind the developer overlay, then draws it through ImGui without a
 * window. Frame times fed to a timer and counters registered by name end up as text lines, and the
 * layer turns those into vertex data between its begin and end calls.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/ImGuiLayer.h"

namespace gs {
namespace {

TEST(DevOverlayTest, FrameTimerAveragesOverHalfSeconds) {
  FrameTimer t;
  // Twenty-nine frames of 1/60 s make about 0.483 s, so no average is published yet; the thirtieth
  // completes the half second. The CPU mean is then (29 * 4 + 10) / 30 = 4.2 ms, so the slow last
  // frame counts too.
  for (int i = 0; i < 29; ++i) t.AddFrame(0.004, 1.0 / 60.0);
  EXPECT_EQ(t.framesPerSecond(), 0.0) << "nothing until half a second has passed";
  t.AddFrame(0.010, 1.0 / 60.0);
  EXPECT_NEAR(t.framesPerSecond(), 60.0, 0.01);
  EXPECT_NEAR(t.cpuMilliseconds(), (29 * 4.0 + 10.0) / 30.0, 1e-6);
}

TEST(DevOverlayTest, LinesCountObjectsComponentsAndRegisteredCounters) {
  TestApp app;
  GameObject::Create("a");
  GameObject::Create("b")->AddComponent<Component>();
  long long bodies = 7;
  DevOverlay::AddCounter("bodies", [&] { return bodies; });
  FrameTimer t;
  auto lines = DevOverlay::Lines(t);
  // Captures the vector by reference, so each later reassignment of it is what gets searched.
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  EXPECT_TRUE(has("objects " + std::to_string(app.world().objectCount())));
  EXPECT_TRUE(has("components " + std::to_string(app.world().componentCount())));
  EXPECT_TRUE(has("bodies 7"));
  DevOverlay::AddCounter("bodies", [] { return 9LL; });
  lines = DevOverlay::Lines(t);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("bodies 9")), 1) << "replaced, not added";
  DevOverlay::RemoveCounter("bodies");
  lines = DevOverlay::Lines(t);
  EXPECT_FALSE(has("bodies 9"));
}

TEST(ImGuiLayerTest, DejaVuAtlasAndOverlayDrawData) {
  TestApp app;
  ImGuiLayer layer;
  EXPECT_TRUE(layer.hasDejaVu()) << "fonts-dejavu-core is a build dependency";
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  layer.FontAtlas(&px, &w, &h);
  EXPECT_NE(px, nullptr);
  EXPECT_GT(w, 0);
  EXPECT_NE(layer.Font(20), layer.Font(60)) << "a small and a large face";
  EXPECT_NE(layer.Font(60, true), layer.Font(60));

  FrameTimer t;
  // Overwritten on each pass, so the checks after the loop see the second frame's geometry.
  ImDrawData* d = nullptr;
  // An auto-sized ImGui window measures itself on its first frame and shows on the next.
  for (int frame = 0; frame < 2; ++frame) {
    layer.BeginFrame(1280, 720, 1.0f / 60.0f);
    DevOverlay::Draw(t);
    d = layer.EndFrame();
  }
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DisplaySize.x, 1280.0f);
  EXPECT_GT(d->TotalVtxCount, 100) << "the overlay's text produced geometry";
  // A second frame without the overlay draws nothing.
  layer.BeginFrame(640, 360, 0);
  d = layer.EndFrame();
  EXPECT_EQ(d->TotalVtxCount, 0);
}

}  // namespace
}  // namespace gs
