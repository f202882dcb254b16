#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;

// One meteor strike, handed out by the pool near the creature: a warning on the ground,
// the rock released after a delay that shortens as the creature grows, the blast, the
// crater, and after a while the whole object switches off so the next strike can come.
class MeteorController : public Component {
 public:
  Handle<GameObject> Meteor;
  Handle<GameObject> MeteorSpawnPoint;
  float MeteorFallTime = 5;
  Handle<GameObject> ExplosionPartical;
  Handle<GameObject> WarningArea;
  Handle<GameObject> GroundDmgEffect;
  Handle<AudioSource> _ad;
  float DestroyItselfTime = 10;
  // A rock that meets nothing (it fell off the map, or through it) still ends the strike
  // after this long, or once it drops below `KillHeight`, so the shower goes on.
  float MaxFallTime = 8;
  float KillHeight = -25;

  void OnEnable() override;

  void GroundHitEffect();
  // The rock ended without an impact: the strike switches off as a cancelled one does.
  void EndWithoutImpact();

  Routine MeteorFallCo();
  Routine TurnOffThisObject();

  bool rockFalling() const { return falling_; }
  // Strikes that reached the ground since the process (or the last App) started.
  static int impacts();

 private:
  Routine FallWatchCo();
  bool falling_ = false;
  bool ending_ = false;
};

}  // namespace gs
