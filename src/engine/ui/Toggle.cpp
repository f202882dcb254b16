/*
 * Keeps the tick's enabled state equal to isOn_, refreshing it even when the value is unchanged,
 * and before listeners run so they see both settled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace gs {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) {
    Refresh();
    return;
  }
  isOn_ = on;
  Refresh();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::Refresh() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::Start() {
  Selectable::Start();
  Refresh();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace gs
