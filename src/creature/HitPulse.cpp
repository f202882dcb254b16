/*
 * Switches the collider off when the interval is up and on again at the next Update.
 */
#include "creature/HitPulse.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"

namespace gs {

void HitPulse::OnEnable() {
  if (!volume) volume = GetComponent<Collider>();
  next_ = Time::time() + interval;
  off_ = false;
  // The object may have been disabled during its off frame.
  if (Collider* c = volume.get()) c->setEnabled(true);
}

void HitPulse::Update() {
  Collider* c = volume.get();
  if (!c) return;
  if (off_) {
    c->setEnabled(true);
    off_ = false;
  } else if (Time::time() >= next_) {
    c->setEnabled(false);
    off_ = true;
    next_ = Time::time() + interval;
  }
}

}  // namespace gs
