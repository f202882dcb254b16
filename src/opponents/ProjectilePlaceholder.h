#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Stands in for the pooled projectiles (bullets, rockets, thrown objects) until their
// flight lands: flies straight along its forward at `speed` from where it was handed out
// and switches itself off after `lifetime` seconds. It touches nothing.
class ProjectilePlaceholder : public Component {
 public:
  float speed = 30;
  float lifetime = 4;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float age_ = 0;
};

}  // namespace gs
