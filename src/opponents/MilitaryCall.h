#pragma once
#include "engine/object/GameObject.h"

namespace gs {

// A level that asks for helicopters sends one to the creature: once the intro is over, the
// flying helicopter nearest the creature is moved onto a circle round it (at the radius its
// steady turn flies, above the roofs, heading along the circle), so it is
// over the creature within seconds and its gun, which aims at the creature, fires at once.
// It sits on the level object and lives while the level does; the helicopter flies and fires
// by its own rules from there.
class MilitaryCall : public Component {
 public:
  float speed = 5;        // the helicopters' forward speed
  float turnPerFrame = 0.25f;  // degrees, as they turn
  float frameTime = 1.0f / 60.0f;
  float flightHeight = 52;     // metres: over the city's tallest tower

  void Update() override;
  bool called() const { return called_; }
  // The radius a helicopter circles on.
  float CircleRadius() const;

 private:
  bool called_ = false;
};

}  // namespace gs
