/*
 * Maps points between world space and pixels of the screen or render target, and finds the main
 * camera. World points pass through the view matrix, the projection and then the viewport
 * rectangle; rays work back from the pixel using the field of view or orthographic size. Matrices
 * are rebuilt on each call, so changes to the transform or fields show at once; only the main
 * camera lookup is cached, in state shared by all cameras.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace gs {

namespace {
// The answer of the last lookup and what it depended on: the world, its tags, and the set
// of enabled cameras (every change of which bumps the count).
struct MainCache {
  const World* world = nullptr;
  uint64_t tagVersion = 0;
  uint64_t cameraChanges = 0;
  Camera* camera = nullptr;
};
MainCache gMain;
uint64_t gCameraChanges = 1;
}  // namespace

void Camera::OnEnable() { ++gCameraChanges; }
void Camera::OnDisable() { ++gCameraChanges; }

Camera* Camera::main() {
  World& w = World::current();
  // A cached nullptr is an answer too, so a world with no main camera is not searched again until
  // something changes.
  if (gMain.world == &w && gMain.tagVersion == w.tagVersion() && gMain.cameraChanges == gCameraChanges)
    return gMain.camera;
  Camera* found = nullptr;
  GameObject::ForEachWithTag("MainCamera", [&found](GameObject* g) {
    if (found) return;
    if (Camera* c = g->GetComponent<Camera>(); c && c->isActiveAndEnabled()) found = c;
  });
  gMain = {&w, w.tagVersion(), gCameraChanges, found};
  return found;
}

int Camera::pixelWidth() const {
  int w = targetWidth > 0 ? targetWidth : Screen::width();
  // At least one pixel, so that aspect() never divides by zero.
  return std::max(1, static_cast<int>(std::lround(w * rectW)));
}
int Camera::pixelHeight() const {
  int h = targetHeight > 0 ? targetHeight : Screen::height();
  return std::max(1, static_cast<int>(std::lround(h * rectH)));
}
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform& t = transform();
  // Unit scale keeps the object's own scale from stretching the view.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  float in[4] = {view.x, view.y, view.z, 1}, clip[4];
  projectionMatrix().MultiplyPoint4(in, clip);
  float w = clip[3];
  if (std::fabs(w) < 1e-7f) w = 1e-7f;
  // Behind the camera w is negative; dividing by |w| keeps the side the point is on.
  float aw = std::fabs(w);
  // Maps -1..1 to 0..1: a ratio of 0.5 gives 0.75.
  return {(clip[0] / aw) * 0.5f + 0.5f, (clip[1] / aw) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  float sw = static_cast<float>(targetWidth > 0 ? targetWidth : Screen::width());
  float sh = static_cast<float>(targetHeight > 0 ? targetHeight : Screen::height());
  return {(rectX + v.x * rectW) * sw, (rectY + v.y * rectH) * sh, v.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  float sw = static_cast<float>(targetWidth > 0 ? targetWidth : Screen::width());
  float sh = static_cast<float>(targetHeight > 0 ? targetHeight : Screen::height());
  // Reverses WorldToScreenPoint: with width 1280, rectX 0.5 and rectW 0.5, pixel 960 gives 0.75,
  // then 0.5, the middle of the viewport.
  float vx = (screen.x / sw - rectX) / rectW, vy = (screen.y / sh - rectY) / rectH;
  float ndcX = vx * 2.0f - 1.0f, ndcY = vy * 2.0f - 1.0f;
  Transform& t = transform();
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    Vector3 origin = t.position() + t.right() * (ndcX * w) + t.up() * (ndcY * h) + t.forward() * nearClipPlane;
    return Ray(origin, t.forward());
  }
  // At depth 1 the view's half height is this tangent, about 0.577 for 60 degrees; aspect widens
  // it for x.
  float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  Vector3 dirLocal{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
  return Ray(t.position(), t.rotation() * dirLocal);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Ray r = ScreenPointToRay(screen);
  // z is the distance along the view axis, not along the ray.
  float cosAngle = Vector3::Dot(r.direction, transform().forward());
  // Dividing by the forward part of the direction turns depth into length along the ray: at 0.5, a
  // depth of 10 needs 20. The threshold avoids dividing by nearly zero.
  return r.GetPoint(cosAngle > 1e-6f ? screen.z / cosAngle : screen.z);
}

}  // namespace gs
