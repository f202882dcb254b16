/*
 * Supplies the jump button's constants and events to the CooldownButton cycle.
 */
#include "creature/JumpBtn.h"

#include "engine/diag/Statics.h"

namespace gs {

JumpBtn::OnFireEvent JumpBtn::DoJump;
JumpBtn::OnFireEvent JumpBtn::StopJump;

GS_RESET_STATICS(JumpBtn) {
  JumpBtn::DoJump.Clear();
  JumpBtn::StopJump.Clear();
}

const CooldownButton::Traits& JumpBtn::traits() const {
  // Without a charge key, Fire skips its refusal test, even while a jump is running.
  static const Traits t{nullptr, 0, true, 0.05f, 0.1f, 0.05f, &DoJump, &StopJump, nullptr};
  return t;
}

}  // namespace gs
