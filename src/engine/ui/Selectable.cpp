#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/KeepRoom.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gs {

namespace {
std::vector<Selectable*>& widgets() {
  static std::vector<Selectable*> s;
  return s;
}
// Widgets made and not yet gone: the enabled list keeps room for all of them, so opening a
// panel in play never grows it.
size_t& made() {
  static size_t n = 0;
  return n;
}
}  // namespace

GS_RESET_STATICS(Selectable) {
  widgets().clear();
  made() = 0;
}

Selectable::Selectable() { KeepRoom(widgets(), ++made()); }

Selectable::~Selectable() {
  if (made() > 0) --made();
  // A world torn down without disabling its objects must not leave the list pointing here.
  widgets().erase(std::remove(widgets().begin(), widgets().end(), this), widgets().end());
}

const std::vector<Selectable*>& Selectable::enabledSelectables() { return widgets(); }

void Selectable::OnEnable() { widgets().push_back(this); }

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // Asked for every drawn button every frame: the groups are looked at in place.
    enum { Open, Blocked, Stop } verdict = Open;
    t->gameObject()->ForEachComponent<CanvasGroup>([&verdict](CanvasGroup* g) {
      if (verdict != Open || !g->enabled()) return;
      if (!g->interactable) verdict = Blocked;
      else if (g->ignoreParentGroups) verdict = Stop;
    });
    if (verdict == Blocked) return false;
    if (verdict == Stop) return true;
  }
  return true;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return colors.disabled;
  return pressed_ ? colors.pressed : colors.normal;
}

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = target_.get(); old && old->tinter_.get() == this) old->tinter_.reset();
  target_ = g;
  if (g) g->tinter_ = this;
}

void Selectable::Awake() {
  if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::Start() {
  if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
  pressed_ = false;
  widgets().erase(std::remove(widgets().begin(), widgets().end(), this), widgets().end());
}
void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace gs
