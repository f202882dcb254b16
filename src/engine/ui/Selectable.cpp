#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gs {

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

void Selectable::OnDisable() { pressed_ = false; }
void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace gs
