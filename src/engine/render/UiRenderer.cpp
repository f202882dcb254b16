/*
 * Walks the UI command list in order and appends each command to an ImGui draw list, so later
 * commands land on top. Text goes through AddText; meshes are copied vertex by vertex under a
 * pushed texture, with their indices rebased onto the output list.
 */
#include "engine/render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>

#include "engine/render/ImGuiLayer.h"

namespace gs {

namespace {
ImU32 Pack(Color c) {
  auto b = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
}  // namespace

void UiRenderer::Draw(const UiDrawList& list, ImDrawList& out, const ImGuiLayer& fonts, const TextureFor& textures) {
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
  for (const UiDrawCommand& cmd : list.commands) {
    if (cmd.kind == UiDrawCommand::Kind::Text) {
      if (cmd.text.empty() || cmd.fontSize <= 0) continue;
      out.AddText(fonts.Font(cmd.fontSize, cmd.bold), cmd.fontSize, ImVec2(cmd.position.x, cmd.position.y),
                  Pack(cmd.color), cmd.text.data(), cmd.text.data() + cmd.text.size());
      continue;
    }
    if (cmd.vertexCount == 0 || cmd.indexCount == 0) continue;
    if (cmd.firstVertex + cmd.vertexCount > list.vertices.size() ||
        cmd.firstIndex + cmd.indexCount > list.indices.size())
      continue;  // a malformed command draws nothing rather than reading past the lists
    // Starts as the untextured case: the font atlas is bound and each vertex samples its white
    // pixel, which leaves the vertex colour unchanged.
    UiTexture tex{atlas, false, true};
    bool plain = !cmd.sprite;
    if (cmd.sprite) {
      if (textures) {
        tex = textures(cmd.sprite);
        if (!tex.ok) continue;
        // Ready but without a texture id: draw the mesh in its colours instead of skipping it.
        if (!tex.id) plain = true;
      } else {
        plain = true;
      }
      if (plain) tex.id = atlas;
    }
    out.PushTextureID(tex.id);
    out.PrimReserve(static_cast<int>(cmd.indexCount), static_cast<int>(cmd.vertexCount));
    // Read after PrimReserve, which may start a new vertex offset and set this counter back to 0,
    // and before PrimWriteVtx, which advances it.
    const ImDrawIdx base = static_cast<ImDrawIdx>(out._VtxCurrentIdx);
    for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
      const UiVertex& v = list.vertices[cmd.firstVertex + i];
      ImVec2 uv = plain ? white : ImVec2(v.uv.x, tex.flipV ? 1.0f - v.uv.y : v.uv.y);
      out.PrimWriteVtx(ImVec2(v.pos.x, v.pos.y), uv, Pack(v.color));
    }
    for (uint32_t i = 0; i < cmd.indexCount; ++i) {
      uint16_t idx = list.indices[cmd.firstIndex + i];
      // An index outside the command's vertices would draw garbage; clamp it to the first.
      out.PrimWriteIdx(static_cast<ImDrawIdx>(base + (idx < cmd.vertexCount ? idx : 0)));
    }
    out.PopTextureID();
  }
}

}  // namespace gs
