/*
 * Supplies the drone button's constants and events to the CooldownButton cycle.
 */
#include "creature/DroneAbility.h"

#include "core/Keys.h"
#include "engine/diag/Statics.h"
#include "core/PlayScreen.h"

namespace gs {

DroneAbility::OnFireEvent DroneAbility::DoDrone;
DroneAbility::OnFireEvent DroneAbility::StopDrone;
bool DroneAbility::_firing = false;

GS_RESET_STATICS(DroneAbility) {
  DroneAbility::DoDrone.Clear();
  DroneAbility::StopDrone.Clear();
  DroneAbility::_firing = false;
}

const CooldownButton::Traits& DroneAbility::traits() const {
  // At 0.022 a tick a full fill takes 46 ticks to empty, and 46 × 0.2 s is 9.2 s.
  static const Traits t{&Keys::RageAbility, 0, false, 0.022f, 0.2f, 0.01f, &DoDrone, &StopDrone, &PlayScreen::UpdateRageLimittext};
  return t;
}

}  // namespace gs
