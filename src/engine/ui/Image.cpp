#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UiWalk.h"

namespace gs {

void Image::setFillAmount(float f) { fillAmount_ = std::isfinite(f) ? Mathf::Clamp01(f) : 0.0f; }

namespace {

// Writes straight into the draw list's buffers; indices are relative to the first vertex.
struct Builder {
  const UiElement& el;
  UiRect r;
  Vector2 uvMin, uvMax;
  Color color;
  Vector2 offset;
  std::vector<UiVertex>& v;
  std::vector<uint16_t>& idx;
  size_t base = v.size();

  // Normalised position in the rectangle (0..1 from the bottom-left) to a vertex.
  uint16_t Vertex(Vector2 n) {
    Vector2 local{r.x + n.x * r.width, r.y + n.y * r.height};
    // uv rows run top to bottom.
    Vector2 uv{uvMin.x + (uvMax.x - uvMin.x) * n.x, uvMin.y + (uvMax.y - uvMin.y) * (1.0f - n.y)};
    v.push_back({el.ToDraw(local, offset), uv, color});
    return static_cast<uint16_t>(v.size() - 1 - base);
  }
  void Triangle(uint16_t a, uint16_t b, uint16_t c) {
    idx.push_back(a);
    idx.push_back(b);
    idx.push_back(c);
  }
  void Quad(Vector2 n0, Vector2 n1) {
    uint16_t a = Vertex({n0.x, n0.y}), b = Vertex({n0.x, n1.y}), c = Vertex({n1.x, n1.y}), d = Vertex({n1.x, n0.y});
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
};

// Where a ray from the centre at `deg` leaves the unit square [-1, 1]², as 0..1 coordinates.
Vector2 SquareEdge(float deg) {
  float rad = deg * Mathf::Deg2Rad;
  float cx = std::cos(rad), cy = std::sin(rad);
  float m = std::max(std::fabs(cx), std::fabs(cy));
  return {0.5f + 0.5f * cx / m, 0.5f + 0.5f * cy / m};
}

void Radial(Builder& b, float amount, int origin, bool clockwise) {
  static const float startDeg[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = startDeg[std::clamp(origin, 0, 3)];
  const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
  // Boundary points: the start, every square corner the wedge passes (at most four in a
  // sweep under a full turn, five at exactly one), the end.
  float angles[8];
  size_t n = 0;
  angles[n++] = start;
  const float corners[] = {45.0f, 135.0f, 225.0f, 315.0f};
  float passed[8];
  size_t p = 0;
  for (float c : corners) {
    for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
      float a = c + k;
      if (p < 8 && (clockwise ? (a < start && a > start + sweep) : (a > start && a < start + sweep))) passed[p++] = a;
    }
  }
  // In sweep order (a few values: insertion sort).
  for (size_t i = 1; i < p; ++i)
    for (size_t j = i; j > 0 && (clockwise ? passed[j] > passed[j - 1] : passed[j] < passed[j - 1]); --j)
      std::swap(passed[j], passed[j - 1]);
  for (size_t i = 0; i < p && n < 7; ++i) angles[n++] = passed[i];
  angles[n++] = start + sweep;
  uint16_t centre = b.Vertex({0.5f, 0.5f});
  uint16_t prev = b.Vertex(SquareEdge(angles[0]));
  for (size_t i = 1; i < n; ++i) {
    uint16_t next = b.Vertex(SquareEdge(angles[i]));
    b.Triangle(centre, prev, next);
    prev = next;
  }
}

}  // namespace

void Image::Populate(UiDrawList& out, const UiElement& el, Color c, Vector2 offsetPx, bool outline) const {
  UiRect r = el.frame.rect();
  if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && r.width > 0 && r.height > 0) {
    float want = sprite->size.x / sprite->size.y;
    if (r.width / r.height > want) {
      float w = r.height * want;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / want;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  if (r.width <= 0 || r.height <= 0) return;
  const float f = type == Type::Filled ? fillAmount_ : 1.0f;
  if (f <= 0) return;
  const size_t firstVertex = out.vertices.size(), firstIndex = out.indices.size();
  Builder b{el, r, sprite ? sprite->uvMin : Vector2{0, 0}, sprite ? sprite->uvMax : Vector2{1, 1}, c, offsetPx,
            out.vertices, out.indices};
  if (type == Type::Simple || f >= 1.0f) {
    b.Quad({0, 0}, {1, 1});
  } else if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == 1)
      b.Quad({1 - f, 0}, {1, 1});
    else
      b.Quad({0, 0}, {f, 1});
  } else if (fillMethod == FillMethod::Vertical) {
    if (fillOrigin == 1)
      b.Quad({0, 1 - f}, {1, 1});
    else
      b.Quad({0, 0}, {1, f});
  } else {
    Radial(b, f, fillOrigin, fillClockwise);
  }
  UiWalk::AddMeshCommand(out, el, sprite, firstVertex, firstIndex, outline);
}

}  // namespace gs
