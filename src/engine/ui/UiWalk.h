#pragma once
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace gs {

class Canvas;
class GameObject;

// One element being drawn: its frame and the map to the screen.
struct UiElement {
  const GameObject* go = nullptr;
  UiFrame frame;
  const CanvasMapping* map = nullptr;
  float screenHeight = 0;

  // Local units to screen pixels, origin bottom-left.
  Vector2 ToScreen(Vector2 local) const { return map->ToScreen(frame.toCanvas.Apply(local)); }
  // Local units to draw-list pixels (origin top-left), plus a pixel offset (y up).
  Vector2 ToDraw(Vector2 local, Vector2 offsetPx = {}) const {
    Vector2 s = ToScreen(local) + offsetPx;
    return {s.x, screenHeight - s.y};
  }
  // Pixels per local unit.
  float pixelScale() const { return frame.toCanvas.scaleY() * map->ScaleAt(frame.toCanvas.Apply({0, 0})); }
};

// The traversal of a canvas tree shared by drawing and hit testing: active objects only,
// parents before children, siblings in order; CanvasGroups multiply alpha and can stop
// raycasts below them.
namespace UiWalk {

void Draw(const Canvas* canvas, UiDrawList& out);

struct Hit {
  GameObject* go;
  Vector2 quad[4];  // screen pixels, origin bottom-left
};
// Raycast targets of a screen-space canvas, in draw order.
void CollectHits(const Canvas* canvas, std::vector<Hit>& out);

// Appends one mesh command (indices relative to the first vertex).
void AddMesh(UiDrawList& out, const UiElement& el, std::shared_ptr<const struct Sprite> sprite,
             const std::vector<UiVertex>& vertices, const std::vector<uint16_t>& indices, bool outline);
// The same for geometry already written to the list's buffers from these positions on.
void AddMeshCommand(UiDrawList& out, const UiElement& el, const std::shared_ptr<const struct Sprite>& sprite,
                    size_t firstVertex, size_t firstIndex, bool outline);

}  // namespace UiWalk

}  // namespace gs
