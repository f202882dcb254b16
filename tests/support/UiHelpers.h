#pragma once
#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace gs::test {

// Area in pixels covered by a mesh command's triangles.
inline float MeshArea(const UiDrawList& l, const UiDrawCommand& c) {
  float area = 0;
  for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
    const Vector2 a = l.vertices[c.firstVertex + l.indices[c.firstIndex + i]].pos;
    const Vector2 b = l.vertices[c.firstVertex + l.indices[c.firstIndex + i + 1]].pos;
    const Vector2 d = l.vertices[c.firstVertex + l.indices[c.firstIndex + i + 2]].pos;
    area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

struct Bounds {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};
inline void Grow(Bounds& b, Vector2 p) {
  b.minX = std::fmin(b.minX, p.x);
  b.minY = std::fmin(b.minY, p.y);
  b.maxX = std::fmax(b.maxX, p.x);
  b.maxY = std::fmax(b.maxY, p.y);
}
inline Bounds MeshBounds(const UiDrawList& l, const UiDrawCommand& c) {
  Bounds b;
  for (uint32_t i = 0; i < c.vertexCount; ++i) Grow(b, l.vertices[c.firstVertex + i].pos);
  return b;
}

}  // namespace gs::test

#include "engine/object/GameObject.h"
#include "engine/ui/UiGeometry.h"

namespace gs::test {

// Where a UI element's centre is on screen, in pixels (origin bottom-left), so a test can
// press it through the real pointer path; (-1, -1) when it is under no canvas.
inline Vector2 ScreenCentreOf(const GameObject* go) {
  UiFrame f;
  if (!ComputeUiFrame(go, f) || !f.canvas) return {-1, -1};
  CanvasMapping map(f.canvas);
  return map.ToScreen(f.toCanvas.Apply(f.rect().center()));
}

}  // namespace gs::test
