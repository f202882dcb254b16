#pragma once
#include "engine/object/Component.h"
#include "engine/ui/UiGeometry.h"

namespace gs {

class Canvas;

// Placement of a UI element inside its parent's rectangle, in reference units with y up.
// Anchors are fractions of the parent rectangle; the element's pivot sits at the anchor
// reference point (the anchors blended by the pivot) plus anchoredPosition; its size is the
// anchor span plus sizeDelta. Rotation (about Z) and scale come from the object's
// Transform; the Transform's position is not used for UI layout.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  // Both anchors at one point of the parent, with a fixed size.
  void SetAnchor(Vector2 anchor, Vector2 size);
  // Fills the parent inside the given margins.
  void SetStretch(float left, float bottom, float right, float top);
  // Sets sizeDelta so the rectangle has this size in the current parent.
  void SetSize(Vector2 size);

  // Rectangle in local units relative to the pivot.
  UiRect rect() const;
  Vector2 size() const { return rect().size(); }
  Canvas* canvas() const;
  bool frame(UiFrame& out) const { return ComputeUiFrame(gameObject(), out); }

  // Screen pixels, origin bottom-left: corners in the order bottom-left, top-left,
  // top-right, bottom-right (of the unrotated rectangle).
  bool GetScreenCorners(Vector2 out[4]) const;
  Vector2 screenCenter() const;
  // The screen-aligned box around those corners; false as GetScreenCorners.
  bool GetScreenBounds(Vector2& lo, Vector2& hi) const;
  // Screen-space canvases only (world canvases take no pointer input).
  bool ContainsScreenPoint(Vector2 p) const;
  // Screen pixels to local units (relative to the pivot).
  Vector2 ScreenToLocal(Vector2 p) const;
  // Moves the pivot to a screen point (screen-space canvases).
  void SetScreenPosition(Vector2 p);
  // Screen pixels per reference unit along X.
  float screenScale() const;
};

}  // namespace gs
