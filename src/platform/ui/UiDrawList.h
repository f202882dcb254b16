#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"

namespace gs {

class GameObject;

// What the UI wants drawn this frame, in order (later on top), ready for Dear ImGui: all
// positions are screen pixels with the origin at the TOP-left, y down (ImGui's convention,
// unlike input and layout, which are bottom-left, y up).
//
// Mesh: triangles over vertices[firstVertex .. +vertexCount) with indices relative to
// firstVertex (PrimReserve / PrimWriteVtx / PrimWriteIdx). A null sprite means plain
// colour: use the font atlas's white pixel for every uv.
// Text: one line at `position` (its top-left), `fontSize` pixels, DejaVu Sans (Bold when
// bold), `color` — AddText(font, fontSize, position, color, text).
struct UiVertex {
  Vector2 pos;
  Vector2 uv;
  Color color;
};

struct UiDrawCommand {
  enum class Kind : uint8_t { Mesh, Text };
  Kind kind = Kind::Mesh;
  bool outline = false;  // an Outline copy drawn behind its graphic
  const GameObject* source = nullptr;
  // Mesh
  std::shared_ptr<const Sprite> sprite;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  // Text
  std::string text;
  Vector2 position;
  float fontSize = 0;
  Color color;
  bool bold = false;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<UiDrawCommand> commands;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // First text command showing exactly `text`, or nullptr.
  const UiDrawCommand* FindText(std::string_view text) const {
    for (const auto& c : commands)
      if (c.kind == UiDrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
  }
  // Commands drawn for one object (outline copies included).
  std::vector<const UiDrawCommand*> For(const GameObject* source) const {
    std::vector<const UiDrawCommand*> out;
    for (const auto& c : commands)
      if (c.source == source) out.push_back(&c);
    return out;
  }
};

}  // namespace gs
