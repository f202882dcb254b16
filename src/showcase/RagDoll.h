#pragma once
#include "engine/object/Component.h"

namespace gs {

// A decorative robot that goes limp a few seconds in: its animator stops and the limbs
// fall slack (the rig on the model takes over).
class RagDoll : public Component {
 public:
  float time = 0;  // seconds until limp
  float counter = 0;

  void Start() override;
  void Update() override;
  bool limp() const { return limp_; }

 private:
  bool limp_ = false;
};

}  // namespace gs
