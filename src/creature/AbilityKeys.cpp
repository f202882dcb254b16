/*
 * Turns presses of bound actions into clicks on their buttons, once a raycast shows that a tap at
 * the button's centre would land there.
 */
#include "creature/AbilityKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

namespace gs {

bool AbilityKeys::Press(Button* b) {
  if (!b || !b->IsInteractable()) return false;
  UiSystem* ui = UiSystem::current();
  UiFrame frame;
  if (ui && ComputeUiFrame(b->gameObject(), frame) && frame.canvas) {
    const Vector2 centre = CanvasMapping(frame.canvas).ToScreen(frame.toCanvas.Apply(frame.rect().center()));
    GameObject* hit = ui->Raycast(centre);
    // Compares the handler rather than the hit object, since the ray may strike a child of the
    // button.
    if (!hit || UiSystem::HandlerFor(hit) != b) return false;  // covered by a panel
    PointerEvent e;
    e.position = e.pressPosition = centre;
    b->OnPointerClick(e);
    return true;
  }
  // With no UI system, frame or canvas there is no point to test, so the click goes ahead without
  // a position.
  b->OnPointerClick(PointerEvent{});
  return true;
}

void AbilityKeys::Update() {
  for (const Binding& k : bindings)
    if (Controls::Down(k.action)) Press(k.button.get());
}

}  // namespace gs
