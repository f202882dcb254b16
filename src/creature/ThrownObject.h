#pragma once
#include "opponents/ProjectilePlaceholder.h"

namespace gs {

// A pooled shot of the creature's drone or thrower: flies as any projectile does, bursts
// into a small explosion on the first thing it touches that is not the creature's side
// ("Player"), and is put away after `lifetime` seconds. Its damage comes from the hit
// volume beside it.
class ThrownObject : public ProjectilePlaceholder {
 public:
  ThrownObject() { lifetime = 3; }

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool burst_ = false;
};

}  // namespace gs
