#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "support/TestApp.h"
#include "adapters/sdl/Window.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/DrawPlanner.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"

namespace gs {
namespace {

// 1,000 boxes over 5 meshes, each with its own material, all in view of the main camera.
Camera* BuildBoxField(int count) {
  GameObject* cam = GameObject::Create("cam");
  cam->setTag("MainCamera");
  cam->transform().SetPosition({0, 60, -40});
  cam->transform().LookAt({0, 0, 40});
  Camera* c = cam->AddComponent<Camera>();
  c->farClipPlane = 1000;
  GameObject::Create("sun")->AddComponent<Light>();
  std::shared_ptr<const Mesh> meshes[] = {Mesh::Primitive(PrimitiveType::Box), Mesh::MakeBox({1, 3, 1}),
                                          Mesh::MakeBox({2, 1, 2}), Mesh::MakeBox({1, 6, 1}),
                                          Mesh::MakeBox({3, 2, 1})};
  const int side = 40;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("b");
    go->transform().SetPosition({static_cast<float>(i % side) * 2.5f - 50.0f, 0, static_cast<float>(i / side) * 2.5f});
    go->AddComponent<MeshRenderer>(meshes[i % 5], Material::Create(Color::Hex(0x204060u + static_cast<unsigned>(i))));
  }
  return c;
}

// CPU time to turn the scene into one frame's draw lists (culling, batching, instance
// data); draw_calls counts the GL calls the plan needs, sky included.
void BM_PlanFrame(benchmark::State& state) {
  TestApp app;
  Camera* cam = BuildBoxField(static_cast<int>(state.range(0)));
  DrawPlanner planner;
  FramePlan plan;
  for (auto _ : state) {
    planner.Build(CameraView::From(*cam), plan);
    benchmark::DoNotOptimize(plan.instances.data());
  }
  state.counters["draw_calls"] = plan.drawCalls();
  state.counters["instances"] = static_cast<double>(plan.instances.size());
  state.counters["visible"] = static_cast<double>(plan.visible);
}
BENCHMARK(BM_PlanFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same 1,000-box frame through the real renderer (Mesa under a hidden window or the
// offscreen driver): CPU time to plan and submit, and the draw calls it actually made.
void BM_GlFrameThousandBoxes(benchmark::State& state) {
  TestApp app;
  Window window;
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  bool open = window.Open(o, error);
  if (!open && !std::getenv("DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    open = window.Open(o, error);
    unsetenv("SDL_VIDEODRIVER");
  }
  if (!open) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  gl::GlRenderer renderer;
  if (!renderer.Init(window.dialect(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  BuildBoxField(1000);
  for (auto _ : state) {
    renderer.ResetStats();
    renderer.RenderScene(1280, 720);
  }
  state.counters["draw_calls"] = renderer.stats().sceneDrawCalls;
  state.counters["instances"] = renderer.stats().instances;
  renderer.Shutdown();
}
BENCHMARK(BM_GlFrameThousandBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
