#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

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

  // Empties the list but keeps its memory, the text of its commands included, so a list
  // collected frame after frame stops allocating once it has its size.
  void clear() {
    vertices.clear();
    indices.clear();
    // Last first, so the next frame's first command gets this frame's first one's text.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
      it->sprite.reset();
      spare_.push_back(std::move(*it));
    }
    commands.clear();
  }
  // A new command at the end, default but for its kind and source; its text is empty with
  // room to spare. A list that needs more commands than ever before makes as many spare
  // ones again as it holds, so a screen that keeps growing a little (one more label, one
  // more line) allocates ever more rarely instead of on every new high.
  UiDrawCommand& AddCommand(UiDrawCommand::Kind kind, const GameObject* source) {
    if (spare_.empty()) MakeSpares(std::max<size_t>(kFirstSpares, commands.size()));
    std::string text = std::move(spare_.back().text);
    spare_.pop_back();
    text.clear();
    commands.emplace_back();
    commands.back().text = std::move(text);
    UiDrawCommand& c = commands.back();
    c.kind = kind;
    c.source = source;
    return c;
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

 private:
  static constexpr size_t kTextRoom = 96;
  static constexpr size_t kFirstSpares = 16;
  void MakeSpares(size_t n) {
    const size_t total = commands.size() + n;
    commands.reserve(total);
    spare_.reserve(total);
    for (size_t i = 0; i < n; ++i) {
      spare_.emplace_back();
      spare_.back().text.reserve(kTextRoom);
    }
  }
  std::vector<UiDrawCommand> spare_;  // cleared commands whose text buffers are reused
};

}  // namespace gs
