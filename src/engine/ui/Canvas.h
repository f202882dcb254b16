#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/ui/UiGeometry.h"

namespace gs {

struct UiDrawList;

// Root of a UI tree. Screen-space canvases lay out in reference units (1920×1080 by
// default) scaled to the screen: the scale is the geometric blend of the width and height
// ratios by matchWidthOrHeight (0 width, 1 height), so the reference layout fills a screen
// of the same aspect exactly and stays proportionate on others. World-space canvases are
// a plane placed by their transform (units = the object's local units) and drawn through
// the main camera, beneath every screen-space canvas; they take no pointer input.
class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  // How the reference layout meets a screen of another shape: blended by
  // matchWidthOrHeight, or expanded (the smaller of the two ratios, so the whole reference
  // rectangle always fits and the other direction gains room).
  enum class ScaleMode { Match, Expand };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Vector2 referenceResolution{1920, 1080};
  ScaleMode scaleMode = ScaleMode::Match;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;  // higher draws later, on top
  // Screens narrower than this width/height (0: none) letterbox the canvas: it takes a
  // band of this aspect across the middle of the screen, and nothing of it lies outside.
  float minAspect = 0;
  // Lay out in the part of the screen that advertising views leave (AdViewArea), so no
  // element of this canvas lies under a banner.
  bool avoidAdViews = false;

  // Screen pixels per reference unit (screen-space canvases).
  float scaleFactor() const;
  // The part of the screen the canvas covers, in pixels from the bottom-left.
  Vector2 screenOrigin() const;
  Vector2 screenSize() const;
  // The part of the screen the canvas may use before letterboxing: the whole screen, or
  // what the ad views leave.
  UiRect screenArea() const;
  // Size in reference units: the screen divided by the scale, or for a world canvas the
  // size of its RectTransform.
  Vector2 size() const;
  bool isRootCanvas() const;

  // This canvas's primitives, in draw order (see UiDrawList).
  void CollectDrawList(UiDrawList& out) const;

  void OnEnable() override;
  void OnDisable() override;

  // Enabled root canvases in draw order: world-space first, then screen-space by sorting
  // order (ties in creation order).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  // The same into the caller's buffer (replacing its contents).
  static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
  static const std::vector<Canvas*>& enabledCanvases();
};

}  // namespace gs
