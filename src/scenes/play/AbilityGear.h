#pragma once
#include "engine/object/GameObject.h"
#include "content/Roster.h"

namespace gs {

class BoxCollider;
class PlayerController;

// Fits a player creature with its abilities as the roster describes them: the fire
// ability (beam objects and their damage volume, or the jump attack's effects), the rage
// run's damage volume and boosters, and the drone, transformation, thrower and shield of
// the creatures that carry them, with the animation-event relay.
class AbilityGear {
 public:
  struct Body {
    GameObject* root;
    PlayerController* controller;
    BoxCollider* contact;  // the creature's own contact box
    float height, width;
  };
  static void Fit(const CreatureDef& def, const Body& body);
  // Prefabs of the drone's bullets and the thrown objects ("Projectile/DroneBullet",
  // "Projectile/ThrownBoulder", "Projectile/ThrownCrate").
  static void RegisterPrefabs();
  static constexpr float kBeamLength = 14;
};

}  // namespace gs
