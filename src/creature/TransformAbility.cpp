/*
 * Supplies what sets the transformation button apart from its CooldownButton base: its traits, and
 * the static events and running flag that its instances share.
 */
#include "creature/TransformAbility.h"

#include "core/Keys.h"
#include "engine/diag/Statics.h"
#include "core/PlayScreen.h"

namespace gs {

TransformAbility::OnFireEvent TransformAbility::DoTransform;
TransformAbility::OnFireEvent TransformAbility::StopTransform;
bool TransformAbility::_firing = false;

// The statics outlive a single button, so old subscribers or a flag left set would carry over
// unless cleared here.
GS_RESET_STATICS(TransformAbility) {
  TransformAbility::DoTransform.Clear();
  TransformAbility::StopTransform.Clear();
  TransformAbility::_firing = false;
}

const CooldownButton::Traits& TransformAbility::traits() const {
  static const Traits t{&Keys::RageAbility, 0, false, 0.022f, 0.2f, 0.01f, &DoTransform, &StopTransform, &PlayScreen::UpdateRageLimittext};
  return t;
}

}  // namespace gs
