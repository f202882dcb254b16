#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;

// The wheel's pointer: ticks each time a peg on the turning wheel passes under it.
class SpinWheelArrow : public Component {
 public:
  Handle<AudioSource> clickSound;

  void OnTriggerEnter2D(Collider2D& other) override;

  int ticks() const { return ticks_; }

 private:
  int ticks_ = 0;
};

}  // namespace gs
