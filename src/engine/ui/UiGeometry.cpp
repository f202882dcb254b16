/*
 * Turns anchored rectangles into canvas frames and those into screen pixels. ComputeUiFrame climbs
 * from an object to its root canvas, and PlaceInFrame builds each child's frame on the way back
 * down, so toCanvas leads from an element's pivot straight to canvas units. CanvasMapping carries
 * those units on to the screen, by scale and offset for overlays or through the main camera
 * otherwise. It looks up scale, origin and camera once, at construction, so build a new one after
 * they change.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gs {

// Rotates the scaled X and Y axes in 3D and drops their z, so a tilt shows as foreshortening: 60
// degrees about X halves the height.
Affine2 Affine2::RotationScale(Quaternion r, Vector3 s) {
  Vector3 x = r * Vector3{s.x, 0, 0};
  Vector3 y = r * Vector3{0, s.y, 0};
  return {x.x, x.y, y.x, y.y, 0, 0};
}

Affine2 Affine2::Inverse() const {
  float det = determinant();
  if (std::fabs(det) < 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

UiFrame PlaceInFrame(const UiFrame& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 anchoredPosition, Vector2 sizeDelta, Quaternion rotation, Vector3 scale) {
  UiFrame f;
  f.canvas = parent.canvas;
  f.pivot = pivot;
  Vector2 span{(anchorMax.x - anchorMin.x) * parent.size.x, (anchorMax.y - anchorMin.y) * parent.size.y};
  f.size = {std::max(0.0f, span.x + sizeDelta.x), std::max(0.0f, span.y + sizeDelta.y)};
  Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
  // The point that anchoredPosition is measured from: the spot between the anchors picked by the
  // child's own pivot. With a centred parent 200 wide, anchors 0 to 1 and pivot 0.5 it is -100 +
  // 0.5 * 200 = 0, and a sizeDelta of -20 gives width 180.
  Vector2 anchorRef{parentMin.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.size.x,
                    parentMin.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.size.y};
  // Read right to left: turn and scale about the child's pivot, move to its place, then apply the
  // parent's map. The size itself stays unscaled.
  f.toCanvas =
      parent.toCanvas * Affine2::Translate(anchorRef + anchoredPosition) * Affine2::RotationScale(rotation, scale);
  return f;
}

bool ComputeUiFrame(const GameObject* go, UiFrame& out) {
  if (!go) return false;
  // A canvas that is not a root falls through and is placed like an ordinary child.
  if (Canvas* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) {
    out = {};
    out.canvas = c;
    if (c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) {
      out.size = c->size();
      out.pivot = {0, 0};  // the screen's bottom-left corner
    } else {
      const RectTransform* rt = go->GetComponent<RectTransform>();
      out.size = rt ? rt->sizeDelta : Vector2{100, 100};
      out.pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    }
    return true;
  }
  const Transform* p = go->transform().parent();
  if (!p) return false;
  UiFrame parent;
  if (!ComputeUiFrame(p->gameObject(), parent)) return false;
  const RectTransform* rt = go->GetComponent<RectTransform>();
  if (!rt) {
    out = parent;
    return true;
  }
  out = PlaceInFrame(parent, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta,
                     go->transform().localRotation(), go->transform().localScale());
  return true;
}

CanvasMapping::CanvasMapping(const Canvas* canvas) : canvas_(canvas) {
  if (!canvas) {
    valid_ = false;
    return;
  }
  overlay_ = canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay;
  if (overlay_) {
    scale_ = canvas->scaleFactor();
    origin_ = canvas->screenOrigin();
    return;
  }
  camera_ = Camera::main();
  // Judges visibility by the canvas's own position alone, which must lie beyond the near plane.
  valid_ = camera_ && camera_->WorldToScreenPoint(canvas->transform().position()).z > camera_->nearClipPlane;
}

Vector2 CanvasMapping::ToScreen(Vector2 p) const {
  if (overlay_) return origin_ + p * scale_;
  if (!camera_) return {};
  Vector3 s = camera_->WorldToScreenPoint(canvas_->transform().TransformPoint({p.x, p.y, 0}));
  return {s.x, s.y};
}

float CanvasMapping::ScaleAt(Vector2 p) const {
  if (overlay_) return scale_;
  return Vector2::Distance(ToScreen(p), ToScreen(p + Vector2{1, 0}));
}

// A world canvas, or an overlay with no positive scale, gets its input back unchanged.
Vector2 CanvasMapping::FromScreen(Vector2 s) const { return overlay_ && scale_ > 0 ? (s - origin_) / scale_ : s; }

bool QuadContains(const Vector2 q[4], Vector2 p) {
  // A collapsed quad (zero size or scale) contains nothing.
  float area2 = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
  if (std::fabs(area2) < 1e-9f) return false;
  // A point exactly on an edge gives a zero cross product, sets neither flag and so counts as
  // inside.
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) pos = true;
    if (cross < 0) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

}  // namespace gs
