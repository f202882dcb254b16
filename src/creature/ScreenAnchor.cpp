#include "creature/ScreenAnchor.h"

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gs {

void ScreenAnchor::LateUpdate() {
  Transform* t = target.get();
  Camera* cam = Camera::main();
  auto* rt = GetComponent<RectTransform>();
  if (!t || !cam || !rt) return;
  Vector3 off = scaleWithTarget ? Vector3::Scale(offset, t->lossyScale()) : offset;
  Vector3 s = cam->WorldToScreenPoint(t->position() + off);
  bool visible = s.z > 0;
  if (auto* group = GetComponent<CanvasGroup>()) group->setAlpha(visible ? 1.0f : 0.0f);
  if (visible) rt->SetScreenPosition({s.x, s.y});
}

}  // namespace gs
