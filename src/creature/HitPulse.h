#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Collider;

// Re-arms a hit volume's trigger every `interval` seconds while it is on (off for one
// physics step, then on), so what stays inside a beam or a charging body keeps taking hits
// instead of one on entry. Counted in physics steps, not frames: a frame may run no step
// (the trigger would never leave) or several, so a frame count would tie the rate of hits
// to the frame rate.
class HitPulse : public Component {
 public:
  float interval = 0.25f;
  Handle<Collider> volume;  // the collider on this object when unset

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float next_ = 0;
  bool off_ = false;
};

}  // namespace gs
