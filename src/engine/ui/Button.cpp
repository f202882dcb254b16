/*
 * Raises onClick for a pointer click, and drops the click while not interactable.
 */
#include "engine/ui/Button.h"

namespace gs {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace gs
