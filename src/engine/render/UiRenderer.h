#pragma once
#include <functional>
#include <memory>

#include "engine/ui/UiDrawList.h"

struct ImDrawList;

namespace gs {

class ImGuiLayer;

// How a sprite is drawn: the ImGui texture and whether its rows run bottom-up (a camera's
// render texture). `ok` false: there is nothing to show yet, skip the command.
struct UiTexture {
  void* id = nullptr;
  bool flipV = false;
  bool ok = true;
};

// Turns the UI model's draw list into Dear ImGui draw commands: meshes with their vertex
// colours (tints, group alpha and fills are already in them) on the sprite's texture or the
// font atlas's white pixel, and text in DejaVu Sans at its pixel size. The texture of a
// sprite comes from `textures` (the GL side: uploaded pictures, render textures); without
// one every sprite draws as its colour.
class UiRenderer {
 public:
  using TextureFor = std::function<UiTexture(const std::shared_ptr<const Sprite>&)>;
  static void Draw(const UiDrawList& list, ImDrawList& out, const ImGuiLayer& fonts, const TextureFor& textures = {});
};

}  // namespace gs
