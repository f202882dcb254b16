#include "play/HudScale.h"

#include <algorithm>
#include <cmath>

#include "core/GameOptions.h"
#include "engine/ui/RectTransform.h"

namespace gs {

namespace {

struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  bool empty() const { return x0 > x1; }
};

void Grow(Box& b, const RectTransform* rt) {
  Vector2 c[4];
  if (!rt || !rt->GetScreenCorners(c)) return;
  for (Vector2 p : c) {
    b.x0 = std::fmin(b.x0, p.x);
    b.y0 = std::fmin(b.y0, p.y);
    b.x1 = std::fmax(b.x1, p.x);
    b.y1 = std::fmax(b.y1, p.y);
  }
}

void GrowTree(Box& b, const GameObject* g) {
  if (!g->activeInHierarchy()) return;
  Grow(b, g->GetComponent<RectTransform>());
  for (const Transform* child : g->transform().children()) GrowTree(b, child->gameObject());
}

// Where an object and everything shown under it are on screen (walked in place: this runs
// every frame).
Box Extent(GameObject* g) {
  Box b;
  if (g) GrowTree(b, g);
  return b;
}

// The extent of `g` as it would be at `k` times its present scale, about its pivot.
Box Scaled(GameObject* g, float k) {
  Box b = Extent(g);
  const RectTransform* rt = g ? g->GetComponent<RectTransform>() : nullptr;
  Vector2 c[4];
  if (b.empty() || k == 1 || !rt || !rt->GetScreenCorners(c)) return b;
  const Vector2 p{c[0].x + (c[2].x - c[0].x) * rt->pivot.x, c[0].y + (c[2].y - c[0].y) * rt->pivot.y};
  return {p.x + (b.x0 - p.x) * k, p.y + (b.y0 - p.y) * k, p.x + (b.x1 - p.x) * k, p.y + (b.y1 - p.y) * k};
}

}  // namespace

void HudScale::OnEnable() { Apply(); }

// Neighbours come and go (the minimap shows once play starts): the room is looked at again
// every frame.
void HudScale::LateUpdate() { Apply(); }

bool HudScale::Clear(float s) const {
  const Box mine = Scaled(gameObject(), s / scale_);
  for (const Handle<GameObject>& h : neighbours_) {
    // A neighbour drawn smaller than its layout may grow back to it: keep clear of that.
    GameObject* g = h.get();
    const HudScale* hs = g ? g->GetComponent<HudScale>() : nullptr;
    const Box other = Scaled(g, hs && hs->scale_ < 1 ? 1 / hs->scale_ : 1.0f);
    if (other.empty()) continue;
    if (mine.x0 < other.x1 + kGap && other.x0 < mine.x1 + kGap && mine.y0 < other.y1 + kGap && other.y0 < mine.y1 + kGap)
      return false;
  }
  return true;
}

void HudScale::FindNeighbours() {
  // A search of the scene by name is not for every frame: a missing one is looked for again
  // twice a second.
  neighbours_.resize(avoid.size());
  const bool look = lookups_++ % 30 == 0;
  for (size_t i = 0; i < avoid.size(); ++i)
    if (!neighbours_[i] && look) neighbours_[i] = GameObject::Find(avoid[i]);
}

void HudScale::Apply() {
  float s = static_cast<float>(GameOptions::values().uiScale) / 100.0f;
  // Only a scale above the layout's needs the neighbours (and their search of the scene).
  if (s > 1 + 1e-3f) FindNeighbours();
  // Larger than its layout only as far as it fits; smaller always does.
  while (s > 1 + 1e-3f && !Clear(s)) s = std::fmax(1.0f, s - kStep);
  if (s == scale_ && transform().localScale().x == s) return;
  scale_ = s;
  transform().SetLocalScale({s, s, 1});
}

}  // namespace gs
