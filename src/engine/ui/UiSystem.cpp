/*
 * Turns pointer samples and typed text into calls on UI components, builds the draw list and
 * reports new 2D trigger overlaps. Grids are arranged before a frame's presses are hit-tested and
 * again before drawing, so both work on current rectangles. Drawing takes the root canvases
 * forwards and hit testing takes them backwards, so the thing seen on top is the thing pressed. A
 * capture carries each press from its first sample to its release, across frames.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/WaypointMarker.h"

namespace gs {

UiSystem* UiSystem::current_ = nullptr;

UiSystem::UiSystem() { current_ = this; }
UiSystem::~UiSystem() {
  // A newer system may have taken over `current_`; destroying the older one must not clear it.
  if (current_ == this) current_ = nullptr;
}

float UiSystem::MeasureText(std::string_view text, float fontPx, bool bold) const {
  return measurer_ ? measurer_(text, fontPx, bold) : EstimateTextWidth(text, fontPx, bold);
}

void UiSystem::ArrangeLayouts() const {
  // Looping over a copy keeps the iterators valid if Arrange changes the list of enabled grids.
  grids_.assign(GridLayout::enabledGrids().begin(), GridLayout::enabledGrids().end());
  for (GridLayout* g : grids_) g->Arrange();
}

void UiSystem::CollectDrawList(UiDrawList& out) const {
  // Replaces what `out` held: a renderer reuses one list frame after frame.
  out.clear();
  ArrangeLayouts();
  Canvas::RootCanvasesInDrawOrder(canvases_);
  for (const Canvas* c : canvases_) {
    c->CollectDrawList(out);
    // Over the focused widget's canvas, under any canvas above it.
    focus_.AppendRing(out, c);
  }
}

GameObject* UiSystem::Raycast(Vector2 screen) const {
  Canvas::RootCanvasesInDrawOrder(canvases_);
  // Both loops run in reverse because the hits are in draw order: the last quad drawn that
  // contains the point is the topmost.
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    hits_.clear();
    UiWalk::CollectHits(*it, hits_);
    for (auto h = hits_.rbegin(); h != hits_.rend(); ++h)
      if (QuadContains(h->quad, screen)) return h->go;
  }
  return nullptr;
}

PointerHandler* UiSystem::HandlerFor(GameObject* hit) {
  // Climbs towards the root, so a press on a label inside a button reaches the button. Disabled
  // handlers are passed over in favour of the next enabled one above.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    PointerHandler* found = nullptr;
    t->gameObject()->ForEachComponent<PointerHandler>([&found](PointerHandler* h) {
      if (!found && h->isActiveAndEnabled()) found = h;
    });
    if (found) return found;
  }
  return nullptr;
}

InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::SetFocus(InputField* f) {
  InputField* old = focused_.get();
  if (old == f) return;
  // The new field is stored first, so code run by the old field's deactivation already sees the
  // new focus.
  focused_ = f;
  if (old) old->DeactivateInputField();
}

void UiSystem::BeginFrame() {
  ArrangeLayouts();
  DispatchPointers();
  // Read before DeliverTyping, which may end the edit: `focus_` still learns that this frame's
  // keys belonged to a field, even if `keysTaken()` has turned false by then.
  const bool typing = focusedField() != nullptr;
  DeliverTyping();
  if (InputSystem* in = InputSystem::current(); in && !keysTaken()) focus_.Update(*in, typing);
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
      // Keeps at most one capture per pointer id.
      if (auto it = find(p.id); it != captures_.end()) captures_.erase(it);
      GameObject* hit = Raycast(p.position);
      PointerHandler* h = HandlerFor(hit);
      if (hit) in->ClaimPointer(p.id);
      // A press on empty space gives a null handler and so ends the edit too; a press on the
      // focused field itself keeps it.
      if (InputField* f = focused_.get(); f && static_cast<PointerHandler*>(f) != h) SetFocus(nullptr);
      // Stored even without a handler, so the press stays bound to nothing: sliding onto a button
      // later does not start a drag or click there.
      captures_.push_back({p.id, h, p.position});
      if (h) h->OnPointerDown(e);
      continue;
    }
    auto it = find(p.id);
    if (it == captures_.end()) continue;
    e.pressPosition = it->pressPosition;
    PointerHandler* h = it->handler.get();
    const bool ended = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
    // The erase invalidates `it`, so the press position and handler are read out above.
    if (ended) captures_.erase(it);
    if (!h || !h->isActiveAndEnabled()) continue;
    if (!ended) {
      if (p.phase == TouchPhase::Moved) h->OnDrag(e);
      continue;
    }
    h->OnPointerUp(e);
    // A click needs a real release, not a cancel, and a handler that OnPointerUp left enabled.
    // Handlers are compared, not hit objects, so pressing a button's label and releasing on its
    // background still clicks.
    if (p.phase == TouchPhase::Ended && h->isActiveAndEnabled() && HandlerFor(Raycast(p.position)) == h)
      h->OnPointerClick(e);
  }
}

void UiSystem::DeliverTyping() {
  InputField* f = focused_.get();
  if (!f) return;
  if (!f->isActiveAndEnabled() || !f->isFocused()) {
    focused_.reset();
    return;
  }
  InputSystem* in = InputSystem::current();
  if (in) {
    // Text goes in before the ending keys are checked, so characters that arrive in the same frame
    // as Return are kept.
    if (!in->inputString().empty()) f->Type(in->inputString());
    if (in->GetKeyDown(Key::Backspace)) f->Backspace();
    // A controller player has no Return: A or B ends the edit.
    if (in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Escape) || in->GetPadButtonDown(PadButton::A) ||
        in->GetPadButtonDown(PadButton::B)) {
      f->DeactivateInputField();
      return;
    }
  }
  f->RefreshDisplay();
}

void UiSystem::FixedStep(float) { UpdateTriggers(); }

// Sends an enter message only for pairs that overlap now and did not in the previous step.
void UiSystem::UpdateTriggers() {
  colliders2D_.assign(Collider2D::enabledColliders().begin(), Collider2D::enabledColliders().end());
  const std::vector<Collider2D*>& cs = colliders2D_;
  geometry_.resize(cs.size());
  geometryOk_.resize(cs.size());
  // Measured once per collider, as the pair loop reads each entry many times. A collider without
  // geometry takes part in no pair.
  for (size_t i = 0; i < cs.size(); ++i) geometryOk_[i] = cs[i]->ComputeGeometry(geometry_[i]);
  // Slot 3, generation 2 gives 0x0000000300000002. A new collider in a reused slot has another
  // generation, so its first overlap counts as an entry.
  auto key = [](const Collider2D* c) { return (static_cast<uint64_t>(c->handleSlot()) << 32) | c->handleGeneration(); };
  touching_.clear();
  entered_.clear();
  for (size_t i = 0; i < cs.size(); ++i)
    for (size_t j = i + 1; j < cs.size(); ++j) {
      Collider2D *a = cs[i], *b = cs[j];
      if (!geometryOk_[i] || !geometryOk_[j] || (!a->isTrigger && !b->isTrigger) || a->gameObject() == b->gameObject())
        continue;
      if (!Collider2D::Overlap(geometry_[i], geometry_[j])) continue;
      const uint64_t ka = key(a), kb = key(b);
      // Smaller key first, so a pair matches itself in the next step even if the list order has
      // changed.
      const std::pair<uint64_t, uint64_t> k{std::min(ka, kb), std::max(ka, kb)};
      touching_.push_back(k);
      // The binary search relies on `overlaps_` being sorted, which the sort below ensures for the
      // next step.
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), k)) entered_.emplace_back(a, b);
    }
  std::sort(touching_.begin(), touching_.end());
  touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
  // Swapped before any message goes out, so the stored state is complete when callbacks run; the
  // old list's storage serves the next step.
  overlaps_.swap(touching_);
  for (auto& [ha, hb] : entered_) {
    if (!ha || !hb) continue;
    ha->gameObject()->SendTriggerEnter2D(*hb);
    // Tested again because the first callback may have destroyed either collider.
    if (ha && hb) hb->gameObject()->SendTriggerEnter2D(*ha);
  }
}

void UiSystem::AfterLateUpdate() {
  // A snapshot: placing a marker may switch others on or off.
  markers_.assign(WaypointMarker::enabledMarkers().begin(), WaypointMarker::enabledMarkers().end());
  // Unscaled, so markers keep easing into place while game time is slowed or stopped.
  const float dt = Time::unscaledDeltaTime();
  for (WaypointMarker* m : markers_)
    if (m->isActiveAndEnabled()) m->Place(dt);
}

}  // namespace gs
