#include "engine/ui/WaypointMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hub/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gs {

namespace {
std::vector<WaypointMarker*>& markers() {
  static std::vector<WaypointMarker*> m;
  return m;
}
}  // namespace

GS_RESET_STATICS(WaypointMarker) { markers().clear(); }

const std::vector<WaypointMarker*>& WaypointMarker::enabledMarkers() { return markers(); }

void WaypointMarker::Awake() {
  CanvasGroup* g = GetComponent<CanvasGroup>();
  if (!g) g = gameObject()->AddComponent<CanvasGroup>();
  group_ = g;
  g->setAlpha(0);
}

void WaypointMarker::OnEnable() {
  snap_ = true;
  markers().push_back(this);
}

void WaypointMarker::OnDisable() {
  markers().erase(std::remove(markers().begin(), markers().end(), this), markers().end());
  Hide();
}

void WaypointMarker::Hide() {
  placed_ = false;
  alpha_ = 0;
  if (CanvasGroup* g = group_.get()) g->setAlpha(0);
}

void WaypointMarker::Place(float dt) {
  Transform* tgt = target.get();
  Camera* cam = camera.get();
  Image* img = icon.get();
  RectTransform* iconRt = img ? img->GetComponent<RectTransform>() : nullptr;
  if (!tgt || !cam || !iconRt || !cam->isActiveAndEnabled()) {
    Hide();
    snap_ = true;
    return;
  }
  const Transform* from = player ? player.get() : &cam->transform();
  const Vector3 world = tgt->position() + targetOffset;
  const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());

  Vector3 s = cam->WorldToScreenPoint(world);
  Vector2 want{s.x, s.y};
  // Keep the whole icon on screen.
  const float scale = iconRt->screenScale();
  const Vector2 half = iconRt->rect().size() * (0.5f * scale);
  const float minX = std::min(half.x + edgePadding, W * 0.5f), maxX = std::max(W - half.x - edgePadding, W * 0.5f);
  const float minY = std::min(half.y + edgePadding, H * 0.5f), maxY = std::max(H - half.y - edgePadding, H * 0.5f);

  behind_ = Vector3::Dot(tgt->position() - from->position(), from->forward()) < 0;
  Vector2 direction = want - Vector2{W * 0.5f, H * 0.5f};
  if (behind_) {
    // The projection keeps the side a point behind the camera is on; push to that edge.
    bool left = want.x < W * 0.5f;
    want.x = left ? minX : maxX;
    direction = {left ? -1.0f : 1.0f, 0.0f};
  }
  Vector2 clamped{Mathf::Clamp(want.x, minX, maxX), Mathf::Clamp(want.y, minY, maxY)};
  atEdge_ = behind_ || std::fabs(clamped.x - want.x) > 0.5f || std::fabs(clamped.y - want.y) > 0.5f;

  if (snap_ || smoothing <= 0)
    position_ = clamped;
  else
    position_ = Vector2::Lerp(position_, clamped, 1.0f - std::exp(-smoothing * std::max(0.0f, dt)));
  snap_ = false;
  iconRt->SetScreenPosition(position_);

  if (RectTransform* a = arrow.get()) {
    a->gameObject()->SetActive(atEdge_);
    if (atEdge_ && direction.sqrMagnitude() > 1e-6f) {
      float deg = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.0f;
      a->transform().SetLocalRotation(Quaternion::Euler(0, 0, deg));
    }
  }

  distance_ = Vector3::Distance(from->position(), tgt->position());
  if (Text* t = distanceText.get()) t->text = std::to_string(static_cast<long>(distance_)) + "m";

  const float fade = fadeLength > 0 ? fadeLength : 1e-3f;
  alpha_ = Mathf::Clamp01((distance_ - (hideRange - fade)) / fade);
  placed_ = true;
  if (CanvasGroup* g = group_.get()) g->setAlpha(alpha_);
}

}  // namespace gs
