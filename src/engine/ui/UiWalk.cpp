/*
 * Walks a canvas tree for drawing and for hit testing through the same code, so both agree on
 * where elements are and which groups affect them. WalkCanvas finds the root frame, Walk passes
 * frame and group state down, and a visitor handles each object: Draw has its graphics write
 * geometry, CollectHits records its screen quad.
 */
#include "engine/ui/UiWalk.h"

#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gs {

namespace {

struct GroupState {
  float alpha = 1;
  bool blocks = true;
};

// Takes and returns the state by value, so a group affects its own subtree and not its siblings. A
// parent at 0.5 over a child at 0.5 gives 0.25; with `ignoreParentGroups` the state is reset first
// and the child gives 0.5.
GroupState ApplyGroups(const GameObject* go, GroupState st) {
  go->ForEachComponent<CanvasGroup>([&st](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups) st = {};
    st.alpha *= g->alpha();
    st.blocks = st.blocks && g->blocksRaycasts;
  });
  return st;
}

template <class Visit>
void Walk(GameObject* go, const UiFrame& frame, GroupState st, Visit& visit) {
  if (!go->activeInHierarchy()) return;
  st = ApplyGroups(go, st);
  visit(go, frame, st);
  for (Transform* child : go->transform().children()) {
    GameObject* c = child->gameObject();
    if (!c->activeInHierarchy()) continue;
    // A child without a RectTransform keeps its parent's frame, so elements below it are still
    // placed.
    UiFrame cf = frame;
    if (const RectTransform* rt = c->GetComponent<RectTransform>())
      cf = PlaceInFrame(frame, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta,
                        child->localRotation(), child->localScale());
    Walk(c, cf, st, visit);
  }
}

template <class Visit>
void WalkCanvas(const Canvas* canvas, Visit& visit) {
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  UiFrame root;
  if (!ComputeUiFrame(canvas->gameObject(), root)) return;
  Walk(canvas->gameObject(), root, GroupState{}, visit);
}

}  // namespace

void UiWalk::AddMesh(UiDrawList& out, const UiElement& el, std::shared_ptr<const Sprite> sprite,
                     const std::vector<UiVertex>& vertices, const std::vector<uint16_t>& indices, bool outline) {
  if (vertices.empty() || indices.empty()) return;
  const size_t firstVertex = out.vertices.size(), firstIndex = out.indices.size();
  out.vertices.insert(out.vertices.end(), vertices.begin(), vertices.end());
  out.indices.insert(out.indices.end(), indices.begin(), indices.end());
  AddMeshCommand(out, el, sprite, firstVertex, firstIndex, outline);
}

void UiWalk::AddMeshCommand(UiDrawList& out, const UiElement& el, const std::shared_ptr<const Sprite>& sprite,
                            size_t firstVertex, size_t firstIndex, bool outline) {
  // If either buffer gained nothing there is no mesh to draw, and both are cut back to drop a
  // half-written one.
  if (out.vertices.size() <= firstVertex || out.indices.size() <= firstIndex) {
    out.vertices.resize(firstVertex);
    out.indices.resize(firstIndex);
    return;
  }
  UiDrawCommand& cmd = out.AddCommand(UiDrawCommand::Kind::Mesh, el.go);
  cmd.outline = outline;
  cmd.sprite = sprite;
  cmd.firstVertex = static_cast<uint32_t>(firstVertex);
  // Everything from `firstVertex` to the end belongs to this command, so it must be added before
  // other geometry is appended. With 40 vertices and a first of 36, the count is 4.
  cmd.vertexCount = static_cast<uint32_t>(out.vertices.size() - firstVertex);
  cmd.firstIndex = static_cast<uint32_t>(firstIndex);
  cmd.indexCount = static_cast<uint32_t>(out.indices.size() - firstIndex);
}

void UiWalk::Draw(const Canvas* canvas, UiDrawList& out) {
  if (!canvas) return;
  CanvasMapping map(canvas);
  if (!map.valid()) return;
  const float screenH = static_cast<float>(Screen::height());
  auto visit = [&](GameObject* go, const UiFrame& frame, GroupState st) {
    // Skips this object only. The walk goes on to its children, where a group that ignores its
    // parents may be visible again.
    if (st.alpha <= 0) return;
    const UiElement el{go, frame, &map, screenH};
    go->ForEachComponent<Graphic>([&](Graphic* g) {
      if (!g->enabled()) return;
      Color c = g->color;
      if (Selectable* s = g->tinter()) c = c * s->CurrentTint();
      c.a *= st.alpha;
      if (c.a <= 0) return;
      const float px = el.pixelScale();
      // Outlines are populated before the graphic, so they lie beneath it: four copies shifted
      // diagonally, with the distance scaled from local units to pixels.
      go->ForEachComponent<Outline>([&](Outline* o) {
        if (!o->enabled()) return;
        Color oc = o->effectColor;
        // Uses the graphic's authored alpha, not the tinted one. An effect alpha of 0.5 in a group
        // at 0.5 on a graphic at 0.8 gives 0.2.
        oc.a *= st.alpha * (o->useGraphicAlpha ? g->color.a : 1.0f);
        Vector2 d = o->effectDistance * px;
        const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        for (Vector2 off : offsets) g->Populate(out, el, oc, off, true);
      });
      g->Populate(out, el, c, {}, false);
    });
  };
  WalkCanvas(canvas, visit);
}

void UiWalk::CollectHits(const Canvas* canvas, std::vector<Hit>& out) {
  if (!canvas || canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) return;
  CanvasMapping map(canvas);
  auto visit = [&](GameObject* go, const UiFrame& frame, GroupState st) {
    // Children are still visited, so a nested group that ignores its parents can take the pointer
    // again.
    if (!st.blocks) return;
    bool hit = false;  // one hit per object
    go->ForEachComponent<Graphic>([&](Graphic* g) {
      // Colour and alpha play no part: a fully transparent graphic still takes the pointer if it
      // is a raycast target.
      if (hit || !g->enabled() || !g->raycastTarget) return;
      hit = true;
      UiRect r = frame.rect();
      // Corners go round the rectangle in order, and each is mapped on its own, so a rotated
      // element is tested by its true outline and not by its bounding box.
      const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
      Hit h{go, {}};
      for (int i = 0; i < 4; ++i) h.quad[i] = map.ToScreen(frame.toCanvas.Apply(local[i]));
      out.push_back(h);
    });
  };
  WalkCanvas(canvas, visit);
}

}  // namespace gs
