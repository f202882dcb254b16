/*
 * Gives the shared cooldown button the rage ability's settings and its start and stop events.
 */
#include "creature/AbilityButton.h"

#include "core/Keys.h"
#include "engine/diag/Statics.h"
#include "core/PlayScreen.h"

namespace gs {

AbilityButton::OnFireEvent AbilityButton::DoAbility;
AbilityButton::OnFireEvent AbilityButton::StopAbility;

GS_RESET_STATICS(AbilityButton) {
  AbilityButton::DoAbility.Clear();
  AbilityButton::StopAbility.Clear();
}

const CooldownButton::Traits& AbilityButton::traits() const {
  // Holds pointers to the events, not copies, so listeners added after the first call are still
  // reached.
  static const Traits t{&Keys::RageAbility, 0, true, 0.011f, 0.1f, 0.01f, &DoAbility, &StopAbility, &PlayScreen::UpdateRageLimittext};
  return t;
}

}  // namespace gs
