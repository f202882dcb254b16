#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/PhysicsTypes.h"
#include "showcase/EffectRing.h"

namespace gs {

// A laser gun in the robot's hands: single shots and half-second bursts of rapid fire,
// aimed where the robot faces: at the point straight ahead of its chest (what the
// crosshair marks), so the beams from the hand meet the line the player looks along.
class TRweapon : public Component {
 public:
  Handle<GameObject> player;   // the robot whose forward aims the gun
  Handle<GameObject> effects;  // muzzle flash
  Handle<Transform> firespot;  // muzzle point
  PrefabRef laser;             // beam of the rapid fire
  PrefabRef altlaser;          // beam of the single shot
  float temp = 0;
  RaycastHit gohit, hit;
  bool rapidfire = false;      // a burst is running
  PrefabRef sparks;            // impact effect
  // Layers the beam can hit (the robot's own layer is left out by the scene).
  uint32_t hitMask = Layers::kDefaultRaycastLayers;
  float range = 200.0f;

  void Start() override;
  void Update() override;
  void shot();
  void fire();

  // One beam unit of the templates, in metres: a beam of length d is scaled d × 0.39.
  static constexpr float kLengthPerMetre = 0.39f;
  static constexpr float kMissLength = 5.0f;
  static constexpr float kBurstSeconds = 0.5f;
  // Rapid fire wears a target down by one point per 0.12 s on it, at any frame rate: a
  // target of 25 held in the crosshair falls in about 3 s.
  static constexpr float kRapidHitSeconds = 0.12f;
  // Height of the robot's aiming line above its feet.
  static constexpr float kChestHeight = 1.45f;

  // What the robot faces: the first thing straight ahead of its chest, or a point at range.
  static Vector3 AimPoint(const GameObject& robot, float range, uint32_t mask);

 private:
  Routine singlelaser();
  Routine multilaser();
  bool Cast(RaycastHit& into);
  void Beam(EffectRing& ring, const RaycastHit* at, float lifetime);
  EffectRing beams_, altBeams_, sparks_;
  float onTarget_ = 0;
  Coroutine burst_;
};

}  // namespace gs
