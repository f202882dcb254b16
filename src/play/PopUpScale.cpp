/*
 * Sets the element's scale from the animator's state on layer 0: a half sine during "PopUp", 1 in
 * any other state.
 */
#include "play/PopUpScale.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

namespace gs {

float PopUpScale::ScaleAt(float t, float peak) {
  t = Mathf::Clamp01(t);
  // Gives 1 at both ends and peak at t = 0.5; a peak of 1.6 gives about 1.42 at t = 0.25.
  return 1.0f + (peak - 1.0f) * std::sin(t * Mathf::PI);
}

void PopUpScale::LateUpdate() {
  Animator* a = animator.get();
  if (!a) return;
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  float s = info.IsName("PopUp") ? ScaleAt(info.normalizedTime, peak) : 1.0f;
  transform().SetLocalScale({s, s, 1});
}

}  // namespace gs
