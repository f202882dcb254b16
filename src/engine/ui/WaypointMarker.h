#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;

// Shows where a target is: the icon sits at the target's projected screen position,
// held inside the screen edges with a margin of half its size (plus edgePadding); when the
// target is behind the player it goes to the side edge nearer the target's side. While
// held at an edge the arrow (art pointing up at rotation 0) is shown, turned towards the
// target. The label reads the whole metres from the player to the target followed by "m",
// and the marker fades out as the target comes inside hideRange of the player (fully gone
// fadeLength metres further in). Placement happens after the camera rigs have moved,
// easing towards the new place at `smoothing` per second (0: exact) in real time.
//
// The marker draws nothing while it is disabled or lacks a target or a camera. Without a
// player, the camera stands in for it.
//
// Screen furniture listed in `avoid` (buttons, counters, a minimap) is a rim the icon keeps
// out of: an icon that would overlap one is moved to the nearest side of it that stays on
// screen. Markers placed in one frame do not pile up: one that would overlap a marker
// placed before it (icon or label) moves down, or up at the bottom, until it is clear.
class WaypointMarker : public Component {
 public:
  Handle<Transform> target;
  Handle<Transform> player;
  Handle<Camera> camera;
  Handle<Image> icon;           // moved on screen; its sprite is the marker's picture
  Handle<RectTransform> arrow;  // usually a child of the icon
  Handle<Text> distanceText;
  Vector3 targetOffset{};  // world offset from the target's origin (e.g. above its head)
  float hideRange = 10.0f;
  float fadeLength = 5.0f;
  float edgePadding = 0.0f;  // pixels
  float smoothing = 12.0f;
  std::vector<Handle<RectTransform>> avoid;

  // The last placement (screen pixels, origin bottom-left).
  Vector2 iconScreenPosition() const { return position_; }
  bool heldAtEdge() const { return atEdge_; }
  bool behind() const { return behind_; }
  float alpha() const { return alpha_; }
  float distance() const { return distance_; }
  bool placed() const { return placed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // One placement; the UI system calls it every frame for enabled markers.
  void Place(float dt);
  static const std::vector<WaypointMarker*>& enabledMarkers();

 private:
  void Hide();
  struct Footprint {
    Vector2 lo, hi;
  };
  Footprint At(Vector2 p) const;
  void MeasureFurniture();
  bool OnFurniture(Vector2 p) const;
  // Where the icon may sit near `p`: out of every `avoid` rect and off the markers already
  // placed this frame, inside [lo, hi].
  Vector2 Clear(Vector2 p, Vector2 lo, Vector2 hi) const;
  std::vector<Footprint> furniture_;  // screen boxes of `avoid`, as of this placement
  Vector2 half_, labelHalf_, labelOffset_;
  int64_t placedFrame_ = -1;
  Handle<CanvasGroup> group_;
  Vector2 position_;
  bool snap_ = true, atEdge_ = false, behind_ = false, placed_ = false;
  float alpha_ = 0, distance_ = 0;
};

}  // namespace gs
