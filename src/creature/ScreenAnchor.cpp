/*
 * Projects the corners of the target's box to the screen and puts the element above the highest
 * one, centred on the middle of the box's top. Place is driven by the camera rig system's event,
 * or by LateUpdate when there is no current rig system. OnEnable and OnDisable keep that
 * subscription in step with the component.
 */
#include "creature/ScreenAnchor.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gs {

void ScreenAnchor::OnEnable() { placed_ = CameraRigSystem::placed.Subscribe([this] { Place(); }); }
void ScreenAnchor::OnDisable() { CameraRigSystem::placed.Unsubscribe(placed_); }

// Without camera rigs nothing moves the camera after this point.
void ScreenAnchor::LateUpdate() {
  if (!CameraRigSystem::current()) Place();
}

void ScreenAnchor::Place() {
  Transform* t = target.get();
  Camera* cam = Camera::main();
  auto* rt = GetComponent<RectTransform>();
  if (!t || !cam || !rt) return;
  const Matrix4x4& toWorld = t->localToWorldMatrix();
  const Vector3 lo = boundsMin, hi = boundsMax;
  bool visible = false;
  float top = 0;
  // Bits 0, 1 and 2 of i choose the x, y and z side: i = 5 gives (hi.x, lo.y, hi.z).
  for (int i = 0; i < 8; ++i) {
    const Vector3 c{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    const Vector3 s = cam->WorldToScreenPoint(toWorld.MultiplyPoint3x4(c));
    if (s.z <= 0) continue;
    // The first corner in front of the camera sets top outright, because its y may be below the
    // initial 0.
    top = visible ? std::max(top, s.y) : s.y;
    visible = true;
  }
  const Vector3 middle = cam->WorldToScreenPoint(toWorld.MultiplyPoint3x4({(lo.x + hi.x) * 0.5f, hi.y, (lo.z + hi.z) * 0.5f}));
  // middle.x is used for the placement, so the middle must be in front of the camera too, not just
  // some corner.
  visible = visible && middle.z > 0;
  if (auto* group = GetComponent<CanvasGroup>()) group->setAlpha(visible ? 1.0f : 0.0f);
  if (visible) rt->SetScreenPosition({middle.x, top + gap * rt->screenScale()});
}

}  // namespace gs
