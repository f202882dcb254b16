/*
 * Keeps a fixed ring of clones: Fill makes them, Spawn hands them out in order and Tick counts
 * down their lifetimes, so Tick has to be called regularly for effects to end.
 */
#include "showcase/EffectRing.h"

namespace gs {

void EffectRing::Fill(const PrefabRef& prefab, int count) {
  if (!prefab || !Prefabs::Has(prefab.name)) return;
  slots_.reserve(slots_.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    GameObject* g = Instantiate(prefab);
    if (!g) return;
    g->SetActive(false);
    slots_.push_back({g, 0});
  }
}

GameObject* EffectRing::Spawn(Vector3 position, Quaternion rotation, float zScale, float lifetime) {
  if (slots_.empty()) return nullptr;
  Slot& s = slots_[next_];
  // With three slots the order is 0, 1, 2, 0, so a fourth spawn takes over the oldest clone even
  // if it is still showing.
  next_ = (next_ + 1) % slots_.size();
  GameObject* g = s.object.get();
  if (!g) return nullptr;
  g->SetActive(false);  // a clone still in use restarts
  Transform& t = g->transform();
  t.SetPositionAndRotation(position, rotation);
  Vector3 scale = t.localScale();
  scale.z = zScale;
  t.SetLocalScale(scale);
  g->SetActive(true);
  s.left = lifetime;
  return g;
}

void EffectRing::Tick(float dt) {
  for (Slot& s : slots_) {
    // Zero or less marks a slot with no countdown running.
    if (s.left <= 0) continue;
    s.left -= dt;
    if (s.left <= 0)
      if (GameObject* g = s.object.get()) g->SetActive(false);
  }
}

int EffectRing::activeCount() const {
  int n = 0;
  for (const Slot& s : slots_)
    if (GameObject* g = s.object.get(); g && g->activeSelf()) ++n;
  return n;
}

}  // namespace gs
