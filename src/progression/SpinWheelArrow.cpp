/*
 * Counts and sounds each trigger contact with an object tagged SpinSound; contacts with other tags
 * change nothing.
 */
#include "progression/SpinWheelArrow.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Collider2D.h"

namespace gs {

void SpinWheelArrow::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject()->tag() != "SpinSound") return;
  ++ticks_;
  if (AudioSource* a = clickSound.get()) a->PlayOneShot(a->clip);
}

}  // namespace gs
