#include "engine/ui/WaypointMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hub/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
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

namespace {
struct Box {
  Vector2 lo, hi;
  bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
bool ScreenBox(const RectTransform& rt, Box& out) {
  return rt.gameObject()->activeInHierarchy() && rt.GetScreenBounds(out.lo, out.hi);
}
// The nearest of `options` to `p` that `ok` accepts; `p` when none does.
template <size_t N, class Ok>
Vector2 Nearest(Vector2 p, const Vector2 (&options)[N], Ok&& ok, bool& found) {
  float best = 1e30f;
  Vector2 pick = p;
  for (const Vector2& o : options) {
    const float d = (o - p).sqrMagnitude();
    if (d < best && ok(o)) {
      best = d;
      pick = o;
    }
  }
  found = best < 1e30f;
  return pick;
}
}  // namespace

// The marker's whole footprint with its icon centred on `p`: the icon and its label.
WaypointMarker::Footprint WaypointMarker::At(Vector2 p) const {
  const Vector2 l = p + labelOffset_;
  return {{std::min(p.x - half_.x, l.x - labelHalf_.x), std::min(p.y - half_.y, l.y - labelHalf_.y)},
          {std::max(p.x + half_.x, l.x + labelHalf_.x), std::max(p.y + half_.y, l.y + labelHalf_.y)}};
}

// The furniture's screen boxes, measured once a placement: the placement tests them many
// times and nothing it does moves them.
void WaypointMarker::MeasureFurniture() {
  if (furniture_.capacity() < avoid.size()) furniture_.reserve(avoid.size());
  furniture_.clear();
  for (const Handle<RectTransform>& h : avoid) {
    Box b;
    if (h && ScreenBox(*h, b)) furniture_.push_back({b.lo, b.hi});
  }
}

bool WaypointMarker::OnFurniture(Vector2 p) const {
  const Footprint me = At(p);
  for (const Footprint& b : furniture_)
    if (me.lo.x < b.hi.x && b.lo.x < me.hi.x && me.lo.y < b.hi.y && b.lo.y < me.hi.y) return true;
  return false;
}

Vector2 WaypointMarker::Clear(Vector2 p, Vector2 lo, Vector2 hi) const {
  auto free = [&](Vector2 o) { return o.x >= lo.x && o.x <= hi.x && o.y >= lo.y && o.y <= hi.y && !OnFurniture(o); };
  // Stacking may push a marker onto furniture: the last pass only leaves the furniture, which
  // matters more than a marker's overlap with another.
  for (int pass = 0; pass < 8; ++pass) {
    if (OnFurniture(p)) {
      // The nearest way out of the furniture as a whole: past a side of any one piece,
      // onto screen and clear of every piece.
      const Footprint me = At(p);
      const Vector2 from = p;
      for (const Footprint& b : furniture_) {
        const Vector2 options[5] = {p,
                                    {from.x - (me.hi.x - b.lo.x) - 1, from.y},
                                    {from.x + (b.hi.x - me.lo.x) + 1, from.y},
                                    {from.x, from.y - (me.hi.y - b.lo.y) - 1},
                                    {from.x, from.y + (b.hi.y - me.lo.y) + 1}};
        bool found = false;
        // The way out found so far stays the candidate to beat.
        Vector2 pick = Nearest(from, options, free, found);
        if (found) p = pick;
      }
    }
    if (pass == 7) break;
    // Off the markers placed before it this frame.
    bool moved = false;
    const int64_t frame = Time::frameCount();
    auto shown = [frame](const WaypointMarker* m) { return m->placedFrame_ == frame && m->alpha_ > 0.01f; };
    // A place clear of every marker placed before it: in a column of them, stepping off one
    // onto the next would go back and forth.
    auto apart = [&](Vector2 o) {
      if (!free(o)) return false;
      const Footprint me = At(o);
      for (const WaypointMarker* m : enabledMarkers()) {
        if (m == this) break;
        if (!shown(m)) continue;
        const Footprint other = m->At(m->position_);
        if (me.lo.x < other.hi.x && other.lo.x < me.hi.x && me.lo.y < other.hi.y && other.lo.y < me.hi.y) return false;
      }
      return true;
    };
    for (const WaypointMarker* m : enabledMarkers()) {
      if (m == this) break;
      if (!shown(m)) continue;
      const Footprint me = At(p), other = m->At(m->position_);
      if (!(me.lo.x < other.hi.x && other.lo.x < me.hi.x && me.lo.y < other.hi.y && other.lo.y < me.hi.y)) continue;
      // Stacked below it, or above, or beside it: the nearest that is free.
      const Vector2 options[4] = {{p.x, p.y - (me.hi.y - other.lo.y) - 2}, {p.x, p.y + (other.hi.y - me.lo.y) + 2},
                                  {p.x - (me.hi.x - other.lo.x) - 2, p.y}, {p.x + (other.hi.x - me.lo.x) + 2, p.y}};
      bool found = false;
      Vector2 next = Nearest(p, options, apart, found);
      if (!found) next = Nearest(p, options, free, found);
      p = next;
      moved = found;
    }
    if (!moved) break;
  }
  return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y)};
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
  half_ = half;
  if (RectTransform* label = distanceText ? distanceText->GetComponent<RectTransform>() : nullptr) {
    labelHalf_ = label->rect().size() * (0.5f * label->screenScale());
    labelOffset_ = label->screenCenter() - iconRt->screenCenter();
  }
  MeasureFurniture();
  clamped = Clear(clamped, {minX, minY}, {maxX, maxY});

  if (snap_ || smoothing <= 0)
    position_ = clamped;
  else
    position_ = Vector2::Lerp(position_, clamped, 1.0f - std::exp(-smoothing * std::max(0.0f, dt)));
  snap_ = false;
  // The eased place keeps the rim too, not only where it is heading.
  position_ = Clear(position_, {minX, minY}, {maxX, maxY});
  iconRt->SetScreenPosition(position_);

  if (RectTransform* a = arrow.get()) {
    a->gameObject()->SetActive(atEdge_);
    if (atEdge_ && direction.sqrMagnitude() > 1e-6f) {
      float deg = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.0f;
      a->transform().SetLocalRotation(Quaternion::Euler(0, 0, deg));
    }
  }

  placedFrame_ = Time::frameCount();
  distance_ = Vector3::Distance(from->position(), tgt->position());
  if (Text* t = distanceText.get()) t->text = std::to_string(static_cast<long>(distance_)) + "m";

  const float fade = fadeLength > 0 ? fadeLength : 1e-3f;
  alpha_ = Mathf::Clamp01((distance_ - (hideRange - fade)) / fade);
  placed_ = true;
  if (CanvasGroup* g = group_.get()) g->setAlpha(alpha_);
}

}  // namespace gs
