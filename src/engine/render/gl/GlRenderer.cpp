/*
 * Draws the 3D view, the minimaps and the ImGui data with OpenGL. After Init, RenderScene draws
 * the active minimap cameras into their textures, then the main camera into the window or into a
 * smaller target that is stretched over it; DrawUi then blends the interface on top. Each camera
 * is turned into a plan of batches that DrawPlan submits from one shared instance buffer. Meshes
 * and render targets are created on first use and kept in maps that Purge trims by the frame
 * counter. The same GL context must be current for all of it, including Shutdown.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/render/gl/GlApi.h"
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/DriverAllocations.h"

namespace gs::gl {

namespace {

// With a buffer bound, GL reads these pointer arguments as byte offsets into that buffer.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// A location of -1 means the program has no such uniform. Skipping it lets the lit and shadow
// programs share one setter.
void Uniform3(int loc, Vector3 v) {
  if (loc >= 0) glUniform3f(loc, v.x, v.y, v.z);
}
void Uniform3(int loc, Color c) {
  if (loc >= 0) glUniform3f(loc, c.r, c.g, c.b);
}

}  // namespace

// Needs the GL context if Shutdown has not run yet.
GlRenderer::~GlRenderer() { Shutdown(); }

bool GlRenderer::Init(Dialect dialect, std::string& error) {
  GS_DRIVER_SCOPE;
  dialect_ = dialect;
  // The chain stops at the first failure, when earlier programs may already exist. They are reset
  // here because Shutdown does nothing until `initialised_` is set.
  if (!lit_.Build(LitProgram(), dialect, error) || !shadow_.Build(ShadowProgram(), dialect, error) ||
      !sky_.Build(SkyProgram(), dialect, error) || !ui_.Build(UiProgram(), dialect, error)) {
    lit_.Reset();
    shadow_.Reset();
    sky_.Reset();
    ui_.Reset();
    return false;
  }
  // Both programs are asked for the same names; those one of them does not declare come back as -1
  // and are skipped when set.
  for (auto [program, u] : {std::pair{&lit_, &litU_}, std::pair{&shadow_, &shadowU_}}) {
    u->viewProj = program->Uniform("uViewProj");
    u->cameraPos = program->Uniform("uCameraPos");
    u->sunDir = program->Uniform("uSunDir");
    u->sunColor = program->Uniform("uSunColor");
    u->ambientSky = program->Uniform("uAmbientSky");
    u->ambientGround = program->Uniform("uAmbientGround");
    u->fogColor = program->Uniform("uFogColor");
    u->fog = program->Uniform("uFog");
  }
  glGenBuffers(1, &instanceVbo_);
  // A core profile refuses to draw without a vertex array bound, even when no attribute is read,
  // as for the sky.
  glGenVertexArrays(1, &emptyVao_);

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiIbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  // The index buffer binding is part of the vertex array's state. The attribute pointers are left
  // to DrawUi, since they depend on each command's vertex offset.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  // Stands in for UI commands that carry no texture.
  whiteTexture_ = CreateTexture(1, 1, white, false);
  initialised_ = true;
  return true;
}

// Safe to call repeatedly: the flag makes a second call, or the destructor after an explicit call,
// return at once.
void GlRenderer::Shutdown() {
  if (!initialised_) return;
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  meshes_.clear();
  for (auto& [id, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
  }
  targets_.clear();
  if (scene_.fbo) {
    glDeleteFramebuffers(1, &scene_.fbo);
    glDeleteTextures(1, &scene_.color);
    glDeleteRenderbuffers(1, &scene_.depth);
  }
  scene_ = {};
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteBuffers(1, &uiIbo_);
  glDeleteTextures(1, &whiteTexture_);
  lit_.Reset();
  shadow_.Reset();
  sky_.Reset();
  ui_.Reset();
  initialised_ = false;
}

// Uploads a mesh the first time its id is seen and returns the stored copy afterwards, so later
// changes to vertices under the same id would not reach the GPU. The entry does not keep the mesh
// alive; Purge drops it once the mesh has expired.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, inserted] = meshes_.try_emplace(mesh->id());
  GpuMesh& g = it->second;
  if (!inserted) return g;
  g.mesh = mesh;
  g.indexCount = static_cast<int>(mesh->indices().size());
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
               mesh->vertices().data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
  // Locations 2 to 5 take the model matrix, 6 the colour and 7 the emission. A divisor of 1
  // advances them once per instance instead of once per vertex; BindInstances supplies the
  // pointers.
  for (GLuint loc = 2; loc <= 7; ++loc) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
               mesh->indices().data(), GL_STATIC_DRAW);
  // Unbound so that a later index buffer binding cannot replace this mesh's own.
  glBindVertexArray(0);
  return g;
}

// Changes the vertex array bound at the time, so the mesh's must be bound first. With `first` =
// 10, each attribute starts 10 * sizeof(InstanceData) bytes further in.
void GlRenderer::BindInstances(uint32_t first) {
  // No base-instance in GL 3.3 / ES 3.0: point the per-instance attributes at the batch.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const size_t base = static_cast<size_t>(first) * sizeof(InstanceData);
  const GLsizei stride = sizeof(InstanceData);
  // A matrix attribute takes one location per four floats, 16 bytes apart: c = 2 sets location 4
  // at byte 32 of the model.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, model) + c * 16));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, emission)));
}

// Finds or creates the GPU side of a render texture and marks it as used this frame, which holds
// off Purge. A new entry or a changed size goes through Resize, which leaves framebuffer 0 bound,
// so callers bind the returned one themselves.
GlRenderer::Target& GlRenderer::TargetFor(RenderTexture& texture) {
  Target& t = targets_[texture.id()];
  t.lastUsed = frame_;
  if (t.fbo && t.width == texture.width() && t.height == texture.height()) return t;
  Resize(t, texture.width(), texture.height());
  texture.setNativeTexture(t.color);
  return t;
}

// Keeps the GL names and replaces only their storage, so a texture name already handed out stays
// valid after a size change. The new contents are undefined until something draws.
void GlRenderer::Resize(Target& t, int w, int h) {
  if (!t.fbo) {
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
  }
  t.width = w;
  t.height = h;
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There are no mipmaps, and the default minifying filter would need them, leaving the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Makes the program current first, because glUniform calls act on the program in use. DrawPlan
// calls this at each change of pass.
void GlRenderer::SetLitUniforms(GlProgram& program, const LitUniforms& u, const FramePlan& plan) {
  program.Use();
  if (u.viewProj >= 0) glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, plan.camera.viewProjection.m);
  const SceneLighting& l = plan.lighting;
  Uniform3(u.cameraPos, plan.camera.position);
  Uniform3(u.sunDir, l.sunDirection);
  Uniform3(u.sunColor, l.sunColor);
  Uniform3(u.ambientSky, l.ambientSky);
  Uniform3(u.ambientGround, l.ambientGround);
  Uniform3(u.fogColor, l.fogColor);
  // Packs fog into one vector: start, end, and 1 or 0 for on or off.
  if (u.fog >= 0) glUniform3f(u.fog, l.fogStart, l.fogEnd, l.fog ? 1.0f : 0.0f);
}

void GlRenderer::DrawSky(const FramePlan& plan) {
  const SkyMaterial& s = *plan.lighting.sky;
  sky_.Use();
  // Takes clip space back to world space, which gives the sky a view direction for each point on
  // the screen.
  Matrix4x4 inv = plan.camera.viewProjection.inverse();
  glUniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
  Uniform3(sky_.Uniform("uCameraPos"), plan.camera.position);
  Uniform3(sky_.Uniform("uZenith"), s.zenith);
  Uniform3(sky_.Uniform("uHorizon"), s.horizon);
  Uniform3(sky_.Uniform("uGround"), s.ground);
  // Without a light the disc sits overhead, where the default sun would be.
  Uniform3(sky_.Uniform("uSunDir"), plan.lighting.sunDirection);
  Uniform3(sky_.Uniform("uSunColor"), s.sunColor);
  glUniform1f(sky_.Uniform("uSunSize"), s.sunSize);
  glUniform1f(sky_.Uniform("uStars"), s.starDensity);
  // The sky neither tests nor writes depth, so everything drawn after it covers it. DrawPlan turns
  // these states back on for its batches.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  // One triangle with no vertex data; its corners have to come from the vertex shader.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.sceneDrawCalls;
}

// Draws the sky, then the batches in plan order, switching state only where the pass changes. It
// draws into whatever framebuffer and viewport the caller has set.
void GlRenderer::DrawPlan(const FramePlan& plan, bool withSky) {
  GS_DRIVER_SCOPE;
  if (withSky && plan.lighting.sky) DrawSky(plan);
  if (plan.batches.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // All instances of the plan go up in one upload; each batch then reads its own range through
  // `first` and `count`.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.instances.size() * sizeof(InstanceData)),
               plan.instances.data(), GL_STREAM_DRAW);
  stats_.instances += static_cast<int>(plan.instances.size());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes wind outward in a left-handed world, which is clockwise on screen.
  glFrontFace(GL_CW);

  DrawPass current = DrawPass::Opaque;
  // Forces the setup for the first batch, which would otherwise be skipped when that batch is
  // opaque and so equal to the starting value of `current`.
  bool first = true;
  for (const DrawBatch& b : plan.batches) {
    if (first || b.pass != current) {
      current = b.pass;
      first = false;
      if (b.pass == DrawPass::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        SetLitUniforms(lit_, litU_, plan);
      } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over
        // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended pieces test depth but do not write it, so one of them cannot hide another drawn
        // later behind it.
        glDepthMask(GL_FALSE);
        if (b.pass == DrawPass::Shadow) {
          glEnable(GL_POLYGON_OFFSET_FILL);
          // Negative values pull shadows towards the camera, so they win the depth test against
          // the surface they lie on instead of flickering.
          glPolygonOffset(-1.0f, -4.0f);
          SetLitUniforms(shadow_, shadowU_, plan);
        } else {
          glDisable(GL_POLYGON_OFFSET_FILL);
          SetLitUniforms(lit_, litU_, plan);
        }
      }
    }
    GpuMesh& g = MeshFor(b.mesh);
    glBindVertexArray(g.vao);
    BindInstances(b.first);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    ++stats_.drawCalls;
    ++stats_.sceneDrawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws one camera into its texture, leaving framebuffer 0 bound but the viewport at the texture's
// size; RenderScene sets its own afterwards.
void GlRenderer::RenderCamera(const Camera& cam, RenderTexture& texture) {
  Target& t = TargetFor(texture);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glViewport(0, 0, t.width, t.height);
  Color bg = cam.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // glClear obeys the depth mask, and DrawSky leaves it off when no batches follow, so the depth
  // buffer would keep old values without this.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // `plan_` is shared with the main camera, so each plan is drawn before the next one is built.
  planner_.Build(CameraView::From(cam), plan_);
  DrawPlan(plan_, !cam.orthographic);
  ++stats_.cameras;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Clamps the scale to 0.25..1 and rounds: 1280 x 720 at 0.5 gives 640 x 360, and at 0.1 gives 320
// x 180. NaN and infinity count as 1, since clamp would let NaN through. The minimum of 1 keeps a
// tiny window from giving an empty target.
void GlRenderer::ScaledSize(int width, int height, float scale, int& w, int& h) {
  scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
  w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
}

void GlRenderer::RenderScene(int width, int height, float scale) {
  ++frame_;
  // Minimaps come first, so their textures hold this frame's picture by the time the UI samples
  // them.
  for (MinimapCamera* mm : MinimapCamera::active()) {
    Camera* cam = mm->camera();
    if (cam && cam->isActiveAndEnabled() && mm->texture()) RenderCamera(*cam, *mm->texture());
  }
  int w = width, h = height;
  ScaledSize(width, height, scale, w, h);
  // At full size the scene goes straight to the window, with no extra target or copy.
  const bool scaled = w < width || h < height;
  if (scaled && (scene_.width != w || scene_.height != h)) Resize(scene_, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? scene_.fbo : 0);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  Camera* cam = Camera::main();
  // The window is cleared even without a camera, so the last frame does not show through.
  Color clear = cam ? cam->backgroundColor : Color(0.06f, 0.07f, 0.09f, 1);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (cam) {
    // The camera's rectangle of the target; at a scale of 1 exactly its own pixel size.
    const int x = static_cast<int>(cam->rectX * static_cast<float>(w));
    const int y = static_cast<int>(cam->rectY * static_cast<float>(h));
    // pixelWidth() does not know about the scale, so a scaled view works from the target: rectW
    // 0.5 of 640 gives 320, never less than 1.
    const int cw = scaled ? std::max(1, static_cast<int>(std::lround(cam->rectW * static_cast<float>(w))))
                          : cam->pixelWidth();
    const int ch = scaled ? std::max(1, static_cast<int>(std::lround(cam->rectH * static_cast<float>(h))))
                          : cam->pixelHeight();
    glViewport(x, y, cw, ch);
    planner_.Build(CameraView::From(*cam), plan_);
    DrawPlan(plan_, !cam->orthographic);
    ++stats_.cameras;
  }
  stats_.sceneWidth = w;
  stats_.sceneHeight = h;
  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the small picture over the whole window. Only colour is copied; GL allows linear
    // filtering for that but not for depth.
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, width, height);
  if (frame_ % 120 == 0) Purge();
}

// Runs every 120 frames from RenderScene. Deletes the buffers of meshes that no longer exist and
// the targets left undrawn for more than 600 frames.
void GlRenderer::Purge() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  // A minimap that has not drawn for a while is gone (or switched off): free its target.
  for (auto it = targets_.begin(); it != targets_.end();) {
    // Checks fall on multiples of 120, so a target last used in frame 100 survives frame 600 (500
    // old) and goes in frame 720 (620 old).
    if (frame_ - it->second.lastUsed > 600) {
      glDeleteFramebuffers(1, &it->second.fbo);
      glDeleteTextures(1, &it->second.color);
      glDeleteRenderbuffers(1, &it->second.depth);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

// The caller owns the returned name and frees it with DeleteTexture. `smooth` chooses linear
// filtering over hard pixel edges.
uint32_t GlRenderer::CreateTexture(int width, int height, const uint8_t* rgba, bool smooth) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Rows are tightly packed. This setting belongs to the context, so it is set here rather than
  // relied on.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

void GlRenderer::DeleteTexture(uint32_t name) {
  if (name) glDeleteTextures(1, &name);
}

void GlRenderer::DrawUi(const ImDrawData* data, int width, int height, RenderTexture* target) {
  GS_DRIVER_SCOPE;
  // Also keeps the divisions by the display size below from running when there is nothing to draw.
  if (!data || data->CmdListsCount == 0 || width <= 0 || height <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target ? TargetFor(*target).fbo : 0);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);

  // Draw data coordinates are pixels of the drawable, origin top-left.
  const float l = data->DisplayPos.x, r = data->DisplayPos.x + data->DisplaySize.x;
  const float t = data->DisplayPos.y, b = data->DisplayPos.y + data->DisplaySize.y;
  // Column by column, maps the display rectangle to clip space with y turned over. For 800 x 600
  // at the origin, x 0 and 800 become -1 and 1, while y 0 and 600 become 1 and -1.
  const float proj[16] = {2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0,
                          (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  ui_.Use();
  glUniformMatrix4fv(ui_.Uniform("uProj"), 1, GL_FALSE, proj);
  glUniform1i(ui_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  // ImGui can be built with 16-bit or 32-bit indices, so the type follows its setting.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const float scaleX = static_cast<float>(width) / data->DisplaySize.x;
  const float scaleY = static_cast<float>(height) / data->DisplaySize.y;

  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                 list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    // A value no real offset takes, so the first drawn command of each list sets the attribute
    // pointers.
    unsigned boundVtxOffset = ~0u;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      float x0 = (cmd.ClipRect.x - l) * scaleX, y0 = (cmd.ClipRect.y - t) * scaleY;
      float x1 = (cmd.ClipRect.z - l) * scaleX, y1 = (cmd.ClipRect.w - t) * scaleY;
      // Nothing would be visible, and glScissor rejects a negative size.
      if (x1 <= x0 || y1 <= y0) continue;
      // GL counts scissor rows from the bottom: with a height of 600, a clip from y 100 to 150
      // starts at 450 and is 50 high.
      glScissor(static_cast<int>(x0), static_cast<int>(static_cast<float>(height) - y1), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
      // Base vertex by attribute offset: ES 3.0 has no glDrawElementsBaseVertex.
      if (cmd.VtxOffset != boundVtxOffset) {
        boundVtxOffset = cmd.VtxOffset;
        size_t base = static_cast<size_t>(cmd.VtxOffset) * sizeof(ImDrawVert);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), Offset(base + offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), Offset(base + offsetof(ImDrawVert, uv)));
        // Colours are four packed bytes; GL_TRUE scales 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                              Offset(base + offsetof(ImDrawVert, col)));
      }
      // The ImGui texture id carries the GL texture name itself, with 0 meaning none.
      GLuint tex = static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.TextureId));
      glBindTexture(GL_TEXTURE_2D, tex ? tex : whiteTexture_);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                     Offset(cmd.IdxOffset * sizeof(ImDrawIdx)));
      ++stats_.drawCalls;
    }
  }
  glBindVertexArray(0);
  // The scissor also cuts clears and blits, so left on it would crop the next frame.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the window, or `from` at its own size, ignoring the size passed in. Returns false for an
// empty size or a GL error, and `rgba` changes only on success.
bool GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgba, RenderTexture* from) {
  GS_DRIVER_SCOPE;
  if (from) {
    width = from->width();
    height = from->height();
  }
  if (width <= 0 || height <= 0) return false;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw(row * static_cast<size_t>(height));
  glBindFramebuffer(GL_FRAMEBUFFER, from ? TargetFor(*from).fbo : 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Empties errors left by earlier calls, so that the check after the read reports on this read
  // alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(raw.size());
  // GL rows start at the bottom; images start at the top.
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
  return true;
}

}  // namespace gs::gl
