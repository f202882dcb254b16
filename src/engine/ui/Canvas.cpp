/*
 * Keeps the list of enabled canvases and works out the pixels each one covers, its scale and its
 * size in reference units. For a screen canvas the values build on each other: screenArea gives
 * the usable rectangle, screenSize and screenOrigin cut the letterbox band out of it, scaleFactor
 * compares that band with the reference resolution, and size divides by the scale. They are
 * recomputed on every call. Enabling and disabling edit the shared list, from which the root
 * canvases are picked and sorted for drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/hub/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/diag/Statics.h"
#include "engine/object/KeepRoom.h"
#include "engine/object/GameObject.h"
#include "engine/ui/AdViewArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalk.h"

namespace gs {

namespace {
std::vector<Canvas*>& canvases() {
  static std::vector<Canvas*> c;
  return c;
}
// Canvases made and not yet gone: the list of enabled ones keeps room for all of them, so
// switching one on in play never grows it.
size_t& made() {
  static size_t n = 0;
  return n;
}
}  // namespace

GS_RESET_STATICS(Canvas) {
  canvases().clear();
  made() = 0;
}

Canvas::Canvas() {
  KeepRoom(canvases(), ++made());
}

// A statics reset can zero the count while this canvas still exists; the check keeps the unsigned
// value from wrapping.
Canvas::~Canvas() {
  if (made() > 0) --made();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return canvases(); }

void Canvas::OnEnable() { canvases().push_back(this); }
void Canvas::OnDisable() {
  canvases().erase(std::remove(canvases().begin(), canvases().end(), this), canvases().end());
}

UiRect Canvas::screenArea() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (avoidAdViews && renderMode == RenderMode::ScreenSpaceOverlay) return AdViewArea::Free(w, h);
  return {0, 0, w, h};
}

Vector2 Canvas::screenSize() const {
  const UiRect a = screenArea();
  // Too narrow an area keeps its width and loses height: 400×1000 with minAspect 0.5 becomes
  // 400×800, and screenOrigin then starts it 100 pixels up.
  if (minAspect > 0 && a.height > 0 && a.width / a.height < minAspect) return {a.width, a.width / minAspect};
  return {a.width, a.height};
}

Vector2 Canvas::screenOrigin() const {
  const UiRect a = screenArea();
  const Vector2 size = screenSize();
  return {a.x, a.y + std::floor((a.height - size.y) * 0.5f)};
}

float Canvas::scaleFactor() const {
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920.0f;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080.0f;
  const Vector2 area = screenSize();
  if (scaleMode == ScaleMode::Expand) return std::min(area.x / rw, area.y / rh);
  // Blending the logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at an even
  // match give scale 1, where a plain average would give 1.25.
  float lw = std::log2(area.x / rw);
  float lh = std::log2(area.y / rh);
  return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::size() const {
  if (renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt ? rt->sizeDelta : Vector2{100, 100};
  }
  return screenSize() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::CollectDrawList(UiDrawList& out) const { UiWalk::Draw(this, out); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  RootCanvasesInDrawOrder(roots);
  return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& roots) {
  roots.clear();
  // Matching the shared list's capacity lets a reused buffer be refilled without allocating.
  if (roots.capacity() < canvases().capacity()) roots.reserve(canvases().capacity());
  for (Canvas* c : canvases())
    if (c->isRootCanvas()) roots.push_back(c);
  const Camera* cam = Camera::main();
  // With no main camera every depth is 0, so world canvases tie and the stable sort leaves them in
  // list order.
  auto depth = [cam](const Canvas* c) { return cam ? cam->WorldToScreenPoint(c->transform().position()).z : 0.0f; };
  auto before = [&](const Canvas* a, const Canvas* b) {
    bool wa = a->renderMode == RenderMode::WorldSpace, wb = b->renderMode == RenderMode::WorldSpace;
    if (wa != wb) return wa;             // world canvases beneath the screen ones
    if (wa) return depth(a) > depth(b);  // far to near
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationOrder() < b->creationOrder();
  };
  // A handful of canvases: a stable insertion sort, which needs no scratch memory.
  for (size_t i = 1; i < roots.size(); ++i)
    for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
}

}  // namespace gs
