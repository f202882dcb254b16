/*
 * Offsets the models of hurt objects for a moment and puts them back. A health::hurt event goes
 * through Shake into a ring of entries, and LateUpdate moves the live ones. The rest position is
 * taken to be the local origin.
 */
#include "play/DamageShake.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "play/health.h"

namespace gs {

void DamageShake::OnEnable() {
  token_ = health::hurt.Subscribe([this](health* h) { Shake(*h->gameObject()); });
}

void DamageShake::OnDisable() {
  health::hurt.Unsubscribe(token_);
  for (Entry& e : entries_) {
    if (Transform* m = e.model.get()) m->SetLocalPosition({});
    e.live = false;
  }
}

void DamageShake::Shake(GameObject& target) {
  Transform* model = target.transform().Find("Model");
  if (!model) return;
  for (Entry& e : entries_)
    if (e.live && e.model == model) {
      e.age = 0;  // hit again: start over
      return;
    }
  // Slots are taken in turn, so a ninth different model reuses slot 0. A model still shaking there
  // is centred first, since nothing would move it back later.
  Entry& slot = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  if (Transform* old = slot.model.get(); old && slot.live) old->SetLocalPosition({});
  slot = {model, 0, true};
}

int DamageShake::shaking() const {
  int n = 0;
  for (const Entry& e : entries_) n += e.live && e.model ? 1 : 0;
  return n;
}

void DamageShake::LateUpdate() {
  const float dt = Time::deltaTime();
  for (Entry& e : entries_) {
    if (!e.live) continue;
    Transform* m = e.model.get();
    e.age += dt;
    if (!m || e.age >= duration) {
      if (m) m->SetLocalPosition({});
      e.live = false;
      continue;
    }
    // A decaying sideways swing, a little out of step between the two axes.
    const float fade = 1.0f - e.age / duration;
    // Halfway through 0.3 s the fade is 0.5, so the swing reaches at most 0.09.
    const float w = 6.2831853f * frequency * e.age;
    m->SetLocalPosition({amplitude * fade * std::sin(w), 0, amplitude * fade * std::sin(w * 1.37f + 1.0f)});
  }
}

}  // namespace gs
