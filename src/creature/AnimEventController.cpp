/*
 * Registers handlers for four named animation events on the animator beside it and passes each on
 * to the abilities component its handle refers to.
 */
#include "creature/AnimEventController.h"

#include "creature/PlayerAbilities.h"
#include "engine/animation/Animator.h"

namespace gs {

void AnimEventController::Awake() {
  Animator* a = GetComponent<Animator>();
  // Without an animator on the same object nothing is registered, and no event is relayed.
  if (!a) return;
  a->AddEventHandler("GroundImpact", [this] { GroundImpact(); }, this);
  a->AddEventHandler("LandEffect", [this] { LandEffect(); }, this);
  a->AddEventHandler("ThrowTheItem", [this] { ThrowTheItem(); }, this);
  a->AddEventHandler("ThrowShield", [this] { ThrowShield(); }, this);
}

// The handle is looked up when the event fires, so it may be filled in after Awake; while it is
// empty the event is dropped.
void AnimEventController::GroundImpact() {
  if (PlayerAbilities* p = PlayerAbilitie.get()) p->HitGroundImpact();
}
void AnimEventController::LandEffect() {
  if (PlayerAbilities* p = PlayerAbilitie.get()) p->LandEfffect();
}
void AnimEventController::ThrowTheItem() {
  if (PlayerAbilities* p = PlayerAbilitie.get()) p->TurnOnThrowItem();
}
void AnimEventController::ThrowShield() {
  if (PlayerAbilities* p = PlayerAbilitie.get()) p->TurnCaptainShield();
}

}  // namespace gs
