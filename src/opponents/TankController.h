#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class ParticleBurst;

// A tank gun: finds the aim point a second after it appears, keeps turning towards it and
// fires a pooled rocket from its muzzle every 4 s while the game runs, aimed or not.
class TankController : public Component {
 public:
  Handle<GameObject> target;
  Handle<GameObject> SpawnPoint;
  bool Fire = false;
  Handle<AudioSource> _aSource;
  Handle<ParticleBurst> _flash;  // muzzle flash, replayed with every shot

  static constexpr float kJerk = 0.86f;

  void Start() override;
  void Update() override;

  void Firing();
  Routine FindTarget();
  Routine StartFire();
  Routine JerkCo();

  // The first object tagged "Target" (the aim point of every gun), or none.
  static GameObject* FindAimPoint();
  // The shot's sound and muzzle flash.
  static void PlayShot(const Handle<AudioSource>& sound, const Handle<ParticleBurst>& flash);
  // A projectile of `pool` handed out at the muzzle's position and rotation.
  static void Launch(const char* pool, const Handle<GameObject>& muzzle);
};

}  // namespace gs
