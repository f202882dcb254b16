#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

// Drives its object back and forth between two points at a steady speed, facing where it
// goes, with an optional bounce: the demo street's moving body.
class DemoMover : public Component {
 public:
  Vector3 from{}, to{0, 0, 10};
  float speed = 8.0f;         // metres a second
  float bounceHeight = 0.0f;  // peak of a hop above the path (0: no hops)
  float bouncePeriod = 1.0f;  // seconds a hop

  void Update() override;

 private:
  float travelled_ = 0, clock_ = 0;
};

}  // namespace gs
