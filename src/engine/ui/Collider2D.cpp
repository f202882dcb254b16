/*
 * Turns each collider into a box of four corners or a circle, then tests pairs of them for
 * overlap. ComputeGeometry picks the space: screen pixels under an overlay canvas, the world X/Y
 * plane otherwise. Overlap takes two such results and chooses the test by shape, so a caller can
 * compute a geometry once and reuse it against many others. The shared list holds the enabled
 * colliders, edited by OnEnable and OnDisable.
 */
#include "engine/ui/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gs {

namespace {
std::vector<Collider2D*>& colliders() {
  static std::vector<Collider2D*> c;
  return c;
}

// Separating axis test for two convex quads.
float Area2(const Vector2 q[4]) {
  // The cross product of the diagonals is twice the area: a 2×1 box gives 4.
  return std::fabs((q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y));
}

// Projects both quads on the normal of every edge of each; one axis where the ranges stay apart
// proves a gap. The corners must run in order around the quad.
bool QuadsOverlap(const Vector2 a[4], const Vector2 b[4]) {
  if (Area2(a) < 1e-9f || Area2(b) < 1e-9f) return false;  // a collapsed box touches nothing
  for (const Vector2* poly : {a, b}) {
    for (int i = 0; i < 4; ++i) {
      Vector2 e = poly[(i + 1) % 4] - poly[i];
      Vector2 n{-e.y, e.x};
      if (n.sqrMagnitude() < 1e-12f) continue;
      float amin = std::numeric_limits<float>::max(), amax = -amin, bmin = amin, bmax = -amin;
      for (int k = 0; k < 4; ++k) {
        float pa = Vector2::Dot(a[k], n), pb = Vector2::Dot(b[k], n);
        amin = std::min(amin, pa);
        amax = std::max(amax, pa);
        bmin = std::min(bmin, pb);
        bmax = std::max(bmax, pb);
      }
      // The comparison is strict, so boxes that merely share an edge count as overlapping.
      if (amax < bmin || bmax < amin) return false;
    }
  }
  return true;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // Clamping keeps the nearest point on the segment, and a zero-length segment is measured from
  // its start.
  float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
  return Vector2::Distance(p, a + ab * t);
}

bool QuadCircle(const Vector2 q[4], Vector2 c, float r) {
  // A small circle deep inside a large box is farther than r from all four edges, so the centre is
  // tested first.
  if (QuadContains(q, c)) return true;
  for (int i = 0; i < 4; ++i)
    if (SegmentDistance(c, q[i], q[(i + 1) % 4]) <= r) return true;
  return false;
}
}  // namespace

GS_RESET_STATICS(Collider2D) { colliders().clear(); }

const std::vector<Collider2D*>& Collider2D::enabledColliders() { return colliders(); }

void Collider2D::OnEnable() { colliders().push_back(this); }
void Collider2D::OnDisable() {
  colliders().erase(std::remove(colliders().begin(), colliders().end(), this), colliders().end());
}

bool Collider2D::ComputeGeometry(Geometry& out) const {
  out = {};
  out.circle = shape == Shape::Circle;
  UiFrame f;
  if (ComputeUiFrame(gameObject(), f) && f.canvas && f.canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) {
    out.ui = true;
    CanvasMapping map(f.canvas);
    UiRect r = f.rect();
    Vector2 c = r.center() + offset;
    auto toScreen = [&](Vector2 p) { return map.ToScreen(f.toCanvas.Apply(p)); };
    if (out.circle) {
      float rad = radius > 0 ? radius : 0.5f * std::min(r.width, r.height);
      out.centre = toScreen(c);
      // A circle stays a circle under uneven scaling: its radius takes the mean of the two scales,
      // then the pixel scale at its centre.
      out.r = rad * 0.5f * (f.toCanvas.scaleX() + f.toCanvas.scaleY()) * map.ScaleAt(f.toCanvas.Apply(c));
    } else {
      // Both sides must be positive for size to count; {50, 0} falls back to the whole rectangle.
      Vector2 s = (size.x > 0 && size.y > 0) ? size : r.size();
      Vector2 h = s * 0.5f;
      const Vector2 local[4] = {
          {c.x - h.x, c.y - h.y}, {c.x - h.x, c.y + h.y}, {c.x + h.x, c.y + h.y}, {c.x + h.x, c.y - h.y}};
      for (int i = 0; i < 4; ++i) out.corners[i] = toScreen(local[i]);
    }
    return true;
  }
  // UI under a world-space canvas comes here too, and its default sizes are then the fixed ones,
  // not its rectangle. Depth is dropped, so objects at different z can overlap.
  const Matrix4x4& m = transform().localToWorldMatrix();
  auto toPlane = [&m](Vector2 p) {
    Vector3 w = m.MultiplyPoint3x4({p.x, p.y, 0});
    return Vector2{w.x, w.y};
  };
  if (out.circle) {
    float rad = radius > 0 ? radius : 0.5f;
    Vector3 ls = transform().lossyScale();
    out.centre = toPlane(offset);
    out.r = rad * 0.5f * (std::fabs(ls.x) + std::fabs(ls.y));
  } else {
    Vector2 h = (size.x > 0 && size.y > 0 ? size : Vector2{1, 1}) * 0.5f;
    const Vector2 local[4] = {{offset.x - h.x, offset.y - h.y},
                              {offset.x - h.x, offset.y + h.y},
                              {offset.x + h.x, offset.y + h.y},
                              {offset.x + h.x, offset.y - h.y}};
    for (int i = 0; i < 4; ++i) out.corners[i] = toPlane(local[i]);
  }
  return true;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  Geometry a, b;
  return ComputeGeometry(a) && other.ComputeGeometry(b) && Overlap(a, b);
}

bool Collider2D::Overlap(const Geometry& a, const Geometry& b) {
  // Pixels and world units cannot be compared, so a mixed pair never overlaps.
  if (a.ui != b.ui) return false;
  if (a.circle && b.circle) return Vector2::Distance(a.centre, b.centre) <= a.r + b.r;
  if (a.circle) return QuadCircle(b.corners, a.centre, a.r);
  if (b.circle) return QuadCircle(a.corners, b.centre, b.r);
  return QuadsOverlap(a.corners, b.corners);
}

}  // namespace gs
