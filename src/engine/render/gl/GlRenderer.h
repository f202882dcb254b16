#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawPlanner.h"
#include "engine/render/gl/GlProgram.h"

struct ImDrawData;

namespace gs {
class Camera;
class RenderTexture;
}

namespace gs::gl {

struct RenderStats {
  int drawCalls = 0;   // every glDraw* of the frame: sky, batches, UI
  int sceneDrawCalls = 0;  // sky and batches only
  int instances = 0;
  int cameras = 0;
  int sceneWidth = 0, sceneHeight = 0;  // pixels the main camera was drawn with
};

// Draws FramePlans and Dear ImGui draw data with OpenGL 3.3 core / ES 3.0. Every method
// needs the context it was initialised in to be current.
class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Init(Dialect dialect, std::string& error);
  // Frees every GL object. Safe to call twice; the destructor calls it.
  void Shutdown();
  bool initialised() const { return initialised_; }

  // The 3D part of a frame: every minimap camera into its texture, then the main camera
  // (Camera::main) into the default framebuffer of drawable size w×h. Below a `scale` of 1
  // the camera draws into a target of that fraction of the size, stretched over the window
  // (the UI, drawn after, keeps the window's own pixels).
  void RenderScene(int width, int height, float scale = 1.0f);
  // Pixels the main camera is drawn with at a scale (0.25..1; at least one).
  static void ScaledSize(int width, int height, float scale, int& w, int& h);
  // One camera's view into a texture (the minimap; previews; tests).
  void RenderCamera(const Camera& camera, RenderTexture& target);
  // One plan into the bound framebuffer and viewport (sky unless `withSky` is false).
  void DrawPlan(const FramePlan& plan, bool withSky);
  // Dear ImGui draw data over what is already in the default framebuffer (or `target`).
  void DrawUi(const ImDrawData* data, int width, int height, RenderTexture* target = nullptr);

  // RGBA8 texture for UI images and the font atlas; returns the GL name.
  uint32_t CreateTexture(int width, int height, const uint8_t* rgba, bool smooth);
  void DeleteTexture(uint32_t name);

  // Reads the default framebuffer (w×h), or a texture drawn into, as RGBA rows from the top.
  bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba, RenderTexture* from = nullptr);

  const RenderStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }
  const FramePlan& lastPlan() const { return plan_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> mesh;
    uint32_t vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  struct Target {
    uint32_t fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  Target scene_;  // the main camera's target below a scale of 1
  struct LitUniforms {
    int viewProj, cameraPos, sunDir, sunColor, ambientSky, ambientGround, fogColor, fog;
  };

  GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
  Target& TargetFor(RenderTexture& texture);
  // Sizes `t` (colour texture and depth) to w×h, making it on first use.
  void Resize(Target& t, int w, int h);
  void BindInstances(uint32_t first);
  void SetLitUniforms(GlProgram& program, const LitUniforms& u, const FramePlan& plan);
  void DrawSky(const FramePlan& plan);
  void Purge();

  bool initialised_ = false;
  Dialect dialect_ = Dialect::Desktop330;
  GlProgram lit_, shadow_, sky_, ui_;
  LitUniforms litU_{}, shadowU_{};
  uint32_t instanceVbo_ = 0, emptyVao_ = 0, uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0, whiteTexture_ = 0;
  std::unordered_map<uint32_t, GpuMesh> meshes_;
  std::unordered_map<uint32_t, Target> targets_;
  DrawPlanner planner_;
  FramePlan plan_;
  RenderStats stats_;
  int64_t frame_ = 0;
};

}  // namespace gs::gl
