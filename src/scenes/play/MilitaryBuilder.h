#pragma once
#include <memory>

#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Transform;
struct Placement;
struct Sprite;

// The city's armed units as the city builder places them: tank guns (a turret that aims
// and fires rockets), roaming tanks (a walker on a body, an attack volume, a wreck when
// destroyed, and a turret gun switched off until a level sends the tank to the creature) and
// helicopters (flight, a gun under the nose, spinning rotors). Also the destroyer tanks a
// level sets on the player.
class MilitaryBuilder {
 public:
  // Model, components and sounds of a placement tagged "Tank" or "Helicopter"; `model` is
  // the object's "Model" child. Other tags are left alone.
  static void Equip(GameObject& unit, const Placement& p, Transform& model);
  // A roaming tank that strikes the player and the city, with a screen-edge pointer.
  static GameObject* BuildDestroyer(const Placement& p, Transform* parent, const Handle<GameObject>& pointer,
                                    const std::shared_ptr<Sprite>& icon);

  // Scene data of the units.
  static constexpr float kTankSpeed = 3;
  static constexpr float kTankMass = 5000;  // the recoil's 50000 impulse: a jolt of 10 units/s
  static constexpr float kHeliSpeed = 5;
  static constexpr float kHeliTurn = 0.25f;
  static constexpr float kRotorLoudest = 0.18f;  // a rotor's volume, close by
  // Map icons live on a layer only the minimap camera draws.
  static constexpr int kRadarLayer = 10;  // degrees a frame: a circle of about 19 units at 60 fps
};

}  // namespace gs
