#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// Turns its object about its vertical axis while the on-screen look stick is pushed
// sideways: a fixed step per physics step, whatever the deflection.
class RotateManager : public Component {
 public:
  float CamX = 0;
  float CamY = 0;
  float RotateSpeed = 2;

  void FixedUpdate() override;

  // The turn for one physics step: -speed, +speed or none by the sign of the axis.
  static void TurnBy(Transform& t, float axis, float speed);
};

}  // namespace gs
