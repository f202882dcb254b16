/*
 * Turns an element's anchor fields into rectangles and screen positions, and works backwards from
 * a wanted size or screen point to the fields that give it. Queries ask ComputeUiFrame for the
 * frame at each call and keep no result here; the screen ones then go through a CanvasMapping,
 * from local units to canvas to pixels or back. The setters write only the public layout fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gs {

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // With stretched anchors the pivot decides where the offset applies.
  anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
  // Size is the anchor span plus sizeDelta, so margins count negative: left 10 and right 20 in a
  // parent 100 wide give -30, a width of 70.
  sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 parentSize{};
  UiFrame parent;
  // Without a parent frame the parent size stays zero, and sizeDelta becomes the wanted size
  // itself.
  if (const Transform* p = transform().parent(); p && ComputeUiFrame(p->gameObject(), parent)) parentSize = parent.size;
  // Solved for the parent's size at this moment: 150 wide in a stretched parent of 200 stores -50.
  // With anchors apart, a later parent resize changes the element too.
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize.x,
               size.y - (anchorMax.y - anchorMin.y) * parentSize.y};
}

UiRect RectTransform::rect() const {
  UiFrame f;
  if (frame(f)) return f.rect();
  // With no frame the anchor span is unknown, so sizeDelta alone stands for the size.
  return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Canvas* RectTransform::canvas() const {
  UiFrame f;
  return frame(f) ? f.canvas : nullptr;
}

bool RectTransform::GetScreenCorners(Vector2 out[4]) const {
  UiFrame f;
  if (!frame(f)) return false;
  CanvasMapping map(f.canvas);
  if (!map.valid()) return false;
  UiRect r = f.rect();
  const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) out[i] = map.ToScreen(f.toCanvas.Apply(local[i]));
  return true;
}

bool RectTransform::GetScreenBounds(Vector2& lo, Vector2& hi) const {
  Vector2 c[4];
  if (!GetScreenCorners(c)) return false;
  lo = hi = c[0];
  for (const Vector2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return true;
}

Vector2 RectTransform::screenCenter() const {
  Vector2 c[4];
  if (!GetScreenCorners(c)) return {};
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
  UiFrame f;
  if (!frame(f) || !f.canvas || f.canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) return false;
  Vector2 c[4];
  return GetScreenCorners(c) && QuadContains(c, p);
}

Vector2 RectTransform::ScreenToLocal(Vector2 p) const {
  UiFrame f;
  if (!frame(f)) return {};
  CanvasMapping map(f.canvas);
  return f.toCanvas.Inverse().Apply(map.FromScreen(p));
}

void RectTransform::SetScreenPosition(Vector2 p) {
  const Transform* parentT = transform().parent();
  UiFrame parent;
  if (!parentT || !ComputeUiFrame(parentT->gameObject(), parent)) return;
  CanvasMapping map(parent.canvas);
  if (!map.isOverlay()) return;
  Vector2 inParent = parent.toCanvas.Inverse().Apply(map.FromScreen(p));
  // The pivot's place without any offset, then the offset that moves it to p.
  UiFrame zero = PlaceInFrame(parent, anchorMin, anchorMax, pivot, {}, sizeDelta, {}, Vector3::one());
  Vector2 ref = zero.toCanvas.Apply({0, 0});
  Vector2 refInParent = parent.toCanvas.Inverse().Apply(ref);
  // Both points are in the parent's space, so their difference is the offset even when the parent
  // is rotated or scaled.
  anchoredPosition = inParent - refInParent;
}

float RectTransform::screenScale() const {
  UiFrame f;
  if (!frame(f)) return 1;
  CanvasMapping map(f.canvas);
  // The mapping's scale is taken at the pivot, the local origin.
  return f.toCanvas.scaleX() * map.ScaleAt(f.toCanvas.Apply({0, 0}));
}

}  // namespace gs
