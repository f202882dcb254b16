#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace gs {

// Swipe steering: a drag on the screen turns the creature to face the drag's direction
// (screen x to world x, screen y to world z).
class InputManagerCopy : public Component {
 public:
  Vector3 lookatdirection{};

  void Start() override;
  void Update() override;

  float threshold() const { return dragDistance; }

 private:
  bool Playing() const;

  Vector3 fp{};
  Vector3 lp{};
  float dragDistance = 0;
  bool t = false;
  // A press whose start was seen while playing; one begun while play was held (a panel,
  // the intro) must not turn the creature when play resumes with it still down.
  bool pressSeen_ = false;
};

}  // namespace gs
