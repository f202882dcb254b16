/*
 * Supplies the beam button's constants and events to the CooldownButton cycle.
 */
#include "creature/FireBtn.h"

#include "core/Keys.h"
#include "engine/diag/Statics.h"
#include "core/PlayScreen.h"

namespace gs {

FireBtn::OnFireEvent FireBtn::DoFire;
FireBtn::OnFireEvent FireBtn::StopFire;

GS_RESET_STATICS(FireBtn) {
  FireBtn::DoFire.Clear();
  FireBtn::StopFire.Clear();
}

const CooldownButton::Traits& FireBtn::traits() const {
  // Emptying takes 42 ticks of 0.024 and refilling 67 of 0.015, at 0.1 s each.
  static const Traits t{&Keys::BeamAbility, 1, true, 0.024f, 0.1f, 0.015f, &DoFire, &StopFire, &PlayScreen::UpdateBeamLimittext};
  return t;
}

}  // namespace gs
