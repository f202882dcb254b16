#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// A level that asks for helicopters or tanks sends one of each to the creature once the intro
// is over, so the player meets them within seconds:
// - the flying helicopter nearest the creature is moved onto a circle round it (at the radius
//   its steady turn flies, above the roofs, heading along the circle); its gun aims at the
//   creature and fires at once;
// - the live roaming tank nearest the creature (destroyers keep their posts) is moved onto
//   open ground a street's length from it, in the camera's view where it can, with a clear
//   line to it, facing it; the gun on its turret is switched on and fires a rocket every 4 s.
// It sits on the level object and lives while the level does; the units move and fire by
// their own rules from there.
class MilitaryCall : public Component {
 public:
  bool helicopter = true;  // the level asks for helicopters
  bool tank = false;       // the level asks for tanks
  float speed = 5;        // the helicopters' forward speed
  float turnPerFrame = 0.25f;  // degrees, as they turn
  float frameTime = 1.0f / 60.0f;
  float flightHeight = 52;     // metres: over the city's tallest tower
  float tankDistance = 22;     // metres from the creature, within a rocket's easy reach
  float tankRadius = 2;        // the room a tank needs round its centre
  // Where a tank may stand (street or lot, not water or off the map); none: anywhere.
  std::function<bool(float x, float z)> openGround;

  void Update() override;
  bool called() const { return called_; }
  // The radius a helicopter circles on.
  float CircleRadius() const;
  GameObject* sentHelicopter() const { return sentHeli_.get(); }
  GameObject* sentTank() const { return sentTank_.get(); }

 private:
  void SendHelicopter(const GameObject& player);
  void SendTank(const GameObject& player);
  // A spot round the creature where a tank fits, and, when `lineOfFire`, sees the creature.
  bool TankSpot(const GameObject& player, const GameObject& tank, bool lineOfFire, Vector3& at) const;
  bool Fits(Vector3 at, const GameObject& tank) const;
  bool Sees(Vector3 from, const GameObject& player) const;

  bool called_ = false;
  Handle<GameObject> sentHeli_;
  Handle<GameObject> sentTank_;
};

}  // namespace gs
