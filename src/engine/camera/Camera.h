#pragma once
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/object/Component.h"

namespace gs {

// A perspective (or orthographic) view from its object's transform, looking along +Z.
// Screen coordinates are pixels with the origin at the bottom-left, z = distance along
// the view direction (negative when the point is behind the camera).
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half height in world units
  int depth = 0;                  // higher draws later
  Color backgroundColor = Color::Hex(0x87CEEB);
  // Normalised viewport rectangle within the screen (or the target texture).
  float rectX = 0, rectY = 0, rectW = 1, rectH = 1;
  // Size of the render target in pixels; 0 means the screen.
  int targetWidth = 0, targetHeight = 0;
  int cullingMask = ~0;

  // The first enabled camera tagged "MainCamera", or nullptr. Cached until a camera is
  // switched on or off or any object's tag changes.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z = distance from the camera
  Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace gs
