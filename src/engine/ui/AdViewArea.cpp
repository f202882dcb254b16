/*
 * Keeps handles to registered view objects and works out from their current screen corners which
 * rectangles they cover and what part of a given area stays free. Boxes are measured anew on each
 * query, so a view that moves or is hidden needs no further call.
 */
#include "engine/ui/AdViewArea.h"

#include <algorithm>

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"

namespace gs {

namespace {
std::vector<Handle<GameObject>>& views() {
  static std::vector<Handle<GameObject>> v;
  return v;
}

// Takes the smallest upright box around the four corners, so a rotated view counts with its whole
// bounding box. An inactive or zero-sized view gives false.
bool ScreenBox(const Handle<GameObject>& h, UiRect& out) {
  GameObject* g = h.get();
  if (!g || !g->activeInHierarchy()) return false;
  const RectTransform* rt = g->GetComponent<RectTransform>();
  Vector2 c[4];
  if (!rt || !rt->GetScreenCorners(c)) return false;
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.width > 0 && out.height > 0;
}
}  // namespace

GS_RESET_STATICS(AdViewArea) { views().clear(); }

void AdViewArea::Add(GameObject* view) {
  if (!view) return;
  auto& v = views();
  // Queries skip empty handles without removing them, so they are cleared out here.
  std::erase_if(v, [](const Handle<GameObject>& h) { return !h; });
  if (std::find(v.begin(), v.end(), view) == v.end()) v.emplace_back(view);
}

void AdViewArea::Remove(GameObject* view) {
  std::erase_if(views(), [view](const Handle<GameObject>& h) { return !h || h == view; });
}

void AdViewArea::Views(std::vector<UiRect>& out) {
  out.clear();
  UiRect r;
  for (const Handle<GameObject>& h : views())
    if (ScreenBox(h, r)) out.push_back(r);
}

bool AdViewArea::any() {
  UiRect r;
  for (const Handle<GameObject>& h : views())
    if (ScreenBox(h, r)) return true;
  return false;
}

UiRect AdViewArea::Free(float w, float h) {
  UiRect free{0, 0, w, h};
  UiRect b;
  for (const Handle<GameObject>& view : views()) {
    if (!ScreenBox(view, b)) continue;
    const float x0 = std::max(b.xMin(), free.xMin()), x1 = std::min(b.xMax(), free.xMax());
    const float y0 = std::max(b.yMin(), free.yMin()), y1 = std::min(b.yMax(), free.yMax());
    // Boxes that merely touch the free area's edge take nothing from it.
    if (x0 >= x1 || y0 >= y1) continue;  // outside what is left already
    const UiRect sides[4] = {
        {free.x, free.y, free.width, y0 - free.y},        // below it
        {free.x, y1, free.width, free.yMax() - y1},       // above it
        {free.x, free.y, x0 - free.x, free.height},       // left of it
        {x1, free.y, free.xMax() - x1, free.height},      // right of it
    };
    // The largest strip wins, the earlier one on a tie. With 100 x 200 free and a 100 x 20 view at
    // 0,0 the areas are 0, 18000, 0 and 0, leaving {0, 20, 100, 180} for the next view to cut.
    const UiRect* best = &sides[0];
    for (const UiRect& s : sides)
      if (s.width * s.height > best->width * best->height) best = &s;
    free = *best;
  }
  return free;
}

}  // namespace gs
