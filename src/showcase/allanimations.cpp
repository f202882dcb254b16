/*
 * Turns the weapon and fly settings into one index into animname, then plays that animation once
 * at start.
 */
#include "engine/object/GameObject.h"
#include "showcase//allanimations.h"

#include "engine/animation/Animator.h"
#include "engine/diag/Random.h"

namespace gs {

void allanimations::Start() {
  Animator* a = GetComponent<Animator>();
  anim = 1;
  if (weapon == 0) {
    anim = fly ? Random::Range(0, 2) : Random::Range(2, 6);
  } else if (weapon == 1) {
    if (a) a->SetLayerWeight(1, 1);
    // A flying one-handed robot shares poses 0 and 1 with the unarmed one.
    anim = fly ? Random::Range(0, 2) : 6;
  } else if (weapon == 2) {
    anim = fly ? 7 : Random::Range(8, 11);
  }
  if (a) a->Play(animname[static_cast<size_t>(anim)]);
}

}  // namespace gs
