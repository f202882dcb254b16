#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// A pooled shot of the creature's drone or thrower: flies straight along its forward from
// where the pool hands it out, bursts into a small explosion on the first thing it touches
// that is not the creature's side ("Player"), and is put away after `lifetime` seconds.
// Its damage comes from the hit volume beside it.
class ThrownObject : public Component {
 public:
  float speed = 30;
  float lifetime = 3;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  float age_ = 0;
  bool burst_ = false;
};

}  // namespace gs
