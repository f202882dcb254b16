#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

// A flat trigger shape for simple 2D overlaps (a prize wheel's pegs passing its pointer).
// On a UI object the shape lives in its rectangle and overlaps are judged in screen
// pixels; on any other object it lies in the world X/Y plane of its transform. When two
// enabled colliders in the same space begin to overlap and at least one is a trigger,
// both objects get OnTriggerEnter2D with the other's collider; an overlap that ends and
// begins again fires again. Checked every physics step.
class Collider2D : public Component {
 public:
  enum class Shape { Box, Circle };

  Shape shape = Shape::Box;
  bool isTrigger = true;
  Vector2 offset{};  // from the rectangle's centre (UI) or the origin, local units
  Vector2 size{};    // Box; 0: the RectTransform's rectangle (1×1 off the UI)
  float radius = 0;  // Circle; 0: half the rectangle's smaller side (0.5 off the UI)

  struct Geometry {
    bool ui = false;
    bool circle = false;
    Vector2 corners[4];  // Box
    Vector2 centre;      // Circle
    float r = 0;
  };
  bool ComputeGeometry(Geometry& out) const;
  // Same space and touching.
  bool Overlaps(const Collider2D& other) const;
  static bool Overlap(const Geometry& a, const Geometry& b);

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<Collider2D*>& enabledColliders();
};

}  // namespace gs
