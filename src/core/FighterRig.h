#pragma once

namespace gs {

class Animator;
class GameObject;

// A creature's controller (the player's or a rival's) as its growing-fighter component
// drives it: the body animator that plays the death, the walk that speeds up with the
// level, and the rival's on-screen pointer that goes with it.
class FighterRig {
 public:
  virtual Animator* rigAnimator() const = 0;
  virtual void IncreaseAnimSpeed() {}
  virtual GameObject* rigPointer() const { return nullptr; }

 protected:
  ~FighterRig() = default;
};

}  // namespace gs
