#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gs {

class Camera;
class Canvas;
class GameObject;

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
  // The rotation about Z and the X/Y scale of a transform, as seen in the UI plane.
  static Affine2 RotationScale(Quaternion r, Vector3 s);

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this ∘ o: apply o first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  // Identity when singular (a zero scale): nothing sensible maps back.
  Affine2 Inverse() const;
  // Lengths of the mapped unit axes.
  float scaleX() const { return Vector2{a, b}.magnitude(); }
  float scaleY() const { return Vector2{c, d}.magnitude(); }
};

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const UiRect&) const = default;
};

// The coordinate frame of one UI element: origin at its pivot, in reference units, and
// the map from it into its root canvas's frame.
struct UiFrame {
  Affine2 toCanvas;
  Vector2 size;
  Vector2 pivot{0.5f, 0.5f};
  Canvas* canvas = nullptr;  // the root canvas
  UiRect rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

// The frame of `go`: a root canvas, or an object under one (an object without a
// RectTransform shares its parent's frame). False when `go` is under no canvas.
bool ComputeUiFrame(const GameObject* go, UiFrame& out);
// The frame a child with these RectTransform values gets inside `parent`.
UiFrame PlaceInFrame(const UiFrame& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 anchoredPosition, Vector2 sizeDelta, Quaternion rotation, Vector3 scale);

// Root-canvas units to screen pixels (origin bottom-left). Overlay canvases scale; world
// canvases place the plane with their transform and project it through the main camera.
class CanvasMapping {
 public:
  explicit CanvasMapping(const Canvas* canvas);
  bool valid() const { return valid_; }  // a world canvas with no camera to see it is not
  bool isOverlay() const { return overlay_; }
  Vector2 ToScreen(Vector2 canvasPoint) const;
  // Pixels per canvas unit near a point (the text size of world canvases follows it).
  float ScaleAt(Vector2 canvasPoint) const;
  // Inverse for overlay canvases only.
  Vector2 FromScreen(Vector2 screen) const;

 private:
  const Canvas* canvas_;
  const Camera* camera_ = nullptr;  // world canvases: looked up once per mapping
  bool overlay_ = true, valid_ = true;
  float scale_ = 1;
  Vector2 origin_{};  // overlay canvases: where the canvas's bottom-left sits on the screen
};

// Point inside a convex quad given in order (either winding).
bool QuadContains(const Vector2 quad[4], Vector2 p);

}  // namespace gs
