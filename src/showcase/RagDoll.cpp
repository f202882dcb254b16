/*
 * Picks a delay between 1 and 4 seconds, counts scaled time past it, then disables the animator
 * found among its children once.
 */
#include "showcase/RagDoll.h"

#include "engine/animation/Animator.h"
#include "engine/diag/Random.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

void RagDoll::Start() { time = Random::Range(1.0f, 4.0f); }

void RagDoll::Update() {
  counter += Time::deltaTime();
  if (limp_ || counter <= time) return;
  if (Animator* a = GetComponentInChildren<Animator>()) a->setEnabled(false);
  limp_ = true;
}

}  // namespace gs
