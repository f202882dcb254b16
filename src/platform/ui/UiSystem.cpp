/*
 * Drives the UI through the frame. BeginFrame arranges layouts, sends pointer events to handlers
 * and passes typed text to the focused field; FixedStep reports new trigger overlaps;
 * AfterLateUpdate places waypoint markers. A press stores a capture that ties the pointer id to
 * the handler under it, and later drags and the release go to that handler wherever the pointer
 * moves.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalk.h"
#include "platform/ui/WaypointMarker.h"

namespace gs {

UiSystem* UiSystem::current_ = nullptr;

UiSystem::UiSystem() { current_ = this; }
UiSystem::~UiSystem() {
  // A newer UiSystem may have taken over as current, and its pointer must stay.
  if (current_ == this) current_ = nullptr;
}

float UiSystem::MeasureText(std::string_view text, float fontPx, bool bold) const {
  return measurer_ ? measurer_(text, fontPx, bold) : EstimateTextWidth(text, fontPx, bold);
}

void UiSystem::ArrangeLayouts() const {
  std::vector<GridLayout*> grids = GridLayout::enabledGrids();
  for (GridLayout* g : grids) g->Arrange();
}

void UiSystem::CollectDrawList(UiDrawList& out) const {
  // Replaces what `out` held: a renderer reuses one list frame after frame.
  out.clear();
  ArrangeLayouts();
  for (const Canvas* c : Canvas::RootCanvasesInDrawOrder()) c->CollectDrawList(out);
}

// Walks canvases and their hits in reverse draw order, so the first quad that contains the point
// is the topmost one.
GameObject* UiSystem::Raycast(Vector2 screen) const {
  std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  std::vector<UiWalk::Hit> hits;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    hits.clear();
    UiWalk::CollectHits(*it, hits);
    for (auto h = hits.rbegin(); h != hits.rend(); ++h)
      if (QuadContains(h->quad, screen)) return h->go;
  }
  return nullptr;
}

// Climbs from the hit object to its ancestors, so a press on a child image reaches the handler on
// its parent. Disabled handlers are passed over.
PointerHandler* UiSystem::HandlerFor(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (PointerHandler* h : t->gameObject()->GetComponents<PointerHandler>())
      if (h->isActiveAndEnabled()) return h;
  return nullptr;
}

InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::SetFocus(InputField* f) {
  InputField* old = focused_.get();
  if (old == f) return;
  // Stored before the old field is deactivated, so code run from there already sees the new focus.
  focused_ = f;
  if (old) old->DeactivateInputField();
}

void UiSystem::BeginFrame() {
  // Comes first so that raycasts test where grid items stand this frame.
  ArrangeLayouts();
  DispatchPointers();
  DeliverTyping();
}

void UiSystem::DispatchPointers() {
  InputSystem* in = InputSystem::current();
  if (!in) return;
  auto find = [this](int id) {
    return std::find_if(captures_.begin(), captures_.end(), [id](const Capture& c) { return c.pointer == id; });
  };
  for (const PointerSample& p : in->pointers()) {
    PointerEvent e{p.id, p.position, p.position, p.delta};
    if (p.phase == TouchPhase::Began) {
      // Drops a capture left from an earlier press with the same id, so find() meets just the new
      // one.
      if (auto it = find(p.id); it != captures_.end()) captures_.erase(it);
      GameObject* hit = Raycast(p.position);
      PointerHandler* h = HandlerFor(hit);
      if (hit) in->ClaimPointer(p.id);
      // A press outside the focused field ends its focus. This comes before OnPointerDown, so the
      // pressed handler can take the focus without losing it again here.
      if (InputField* f = focused_.get(); f && static_cast<PointerHandler*>(f) != h) SetFocus(nullptr);
      captures_.push_back({p.id, h, p.position});
      if (h) h->OnPointerDown(e);
      continue;
    }
    auto it = find(p.id);
    if (it == captures_.end()) continue;
    e.pressPosition = it->pressPosition;
    PointerHandler* h = it->handler.get();
    const bool ended = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
    // Erased before the callbacks run; the press position and handler were read first because this
    // invalidates the iterator.
    if (ended) captures_.erase(it);
    if (!h || !h->isActiveAndEnabled()) continue;
    if (!ended) {
      if (p.phase == TouchPhase::Moved) h->OnDrag(e);
      continue;
    }
    h->OnPointerUp(e);
    // A click needs the release to land on the pressed handler again. A canceled pointer gets only
    // OnPointerUp, and the active check is repeated because OnPointerUp may have disabled the
    // handler.
    if (p.phase == TouchPhase::Ended && h->isActiveAndEnabled() && HandlerFor(Raycast(p.position)) == h)
      h->OnPointerClick(e);
  }
}

void UiSystem::DeliverTyping() {
  InputField* f = focused_.get();
  if (!f) return;
  // The field may have been disabled or have given up focus by itself since the last frame.
  if (!f->isActiveAndEnabled() || !f->isFocused()) {
    focused_.reset();
    return;
  }
  InputSystem* in = InputSystem::current();
  if (in) {
    // Text goes in before Return or Escape is checked, so characters typed in the same frame still
    // count.
    if (!in->inputString().empty()) f->Type(in->inputString());
    if (in->GetKeyDown(Key::Backspace)) f->Backspace();
    if (in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Escape)) {
      f->DeactivateInputField();
      return;
    }
  }
  f->RefreshDisplay();
}

void UiSystem::FixedStep(float) { UpdateTriggers(); }

void UiSystem::UpdateTriggers() {
  const std::vector<Collider2D*> cs = Collider2D::enabledColliders();
  std::vector<Collider2D::Geometry> geo(cs.size());
  std::vector<bool> ok(cs.size());
  for (size_t i = 0; i < cs.size(); ++i) ok[i] = cs[i]->ComputeGeometry(geo[i]);
  // Packs slot and generation into one number: slot 2, generation 5 gives 0x200000005. A new
  // collider in a reused slot thus gets a different key.
  auto key = [](const Collider2D* c) { return (static_cast<uint64_t>(c->handleSlot()) << 32) | c->handleGeneration(); };
  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> entered;
  for (size_t i = 0; i < cs.size(); ++i)
    for (size_t j = i + 1; j < cs.size(); ++j) {
      Collider2D *a = cs[i], *b = cs[j];
      if (!ok[i] || !ok[j] || (!a->isTrigger && !b->isTrigger) || a->gameObject() == b->gameObject()) continue;
      if (!Collider2D::Overlap(geo[i], geo[j])) continue;
      const uint64_t ka = key(a), kb = key(b);
      // Smaller key first, so a pair is found again even if the colliders are listed in another
      // order.
      const std::pair<uint64_t, uint64_t> k{std::min(ka, kb), std::max(ka, kb)};
      now.insert(k);
      if (!overlaps_.count(k)) entered.emplace_back(a, b);
    }
  // Replaced before any callback. Pairs that have separated drop out and count as entering when
  // they next touch.
  overlaps_ = std::move(now);
  for (auto& [ha, hb] : entered) {
    // Either callback may destroy a collider, so the handles are checked here and again between
    // the two sends.
    if (!ha || !hb) continue;
    ha->gameObject()->SendTriggerEnter2D(*hb);
    if (ha && hb) hb->gameObject()->SendTriggerEnter2D(*ha);
  }
}

void UiSystem::AfterLateUpdate() {
  const std::vector<WaypointMarker*> markers = WaypointMarker::enabledMarkers();
  // Unscaled time, so markers keep moving while the time scale is 0.
  const float dt = Time::unscaledDeltaTime();
  for (WaypointMarker* m : markers)
    if (m->isActiveAndEnabled()) m->Place(dt);
}

}  // namespace gs
