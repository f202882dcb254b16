#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Collider;

// Re-arms a hit volume's trigger every `interval` seconds while it is on (off for one
// frame, then on), so what stays inside a beam or a charging body keeps taking hits
// instead of one on entry.
class HitPulse : public Component {
 public:
  float interval = 0.25f;
  Handle<Collider> volume;  // the collider on this object when unset

  void OnEnable() override;
  void Update() override;

 private:
  float next_ = 0;
  bool off_ = false;
};

}  // namespace gs
