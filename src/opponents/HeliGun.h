#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class HeliController;
class ParticleBurst;

// A helicopter's gun: finds the aim point a second after it appears, keeps turning towards
// it and fires pooled bullets in bursts (5 shots 1 s apart, then bursts of 10) with 10 s
// pauses while the game runs. It stops for good when its helicopter's flight is switched
// off (shot down).
class HeliGun : public Component {
 public:
  Handle<GameObject> target;
  Handle<GameObject> SpawnPoint;
  bool Fire = false;
  Handle<AudioSource> _aSource;
  int FiringTime = 5;
  Handle<ParticleBurst> _flash;  // muzzle flash, replayed with every shot

  void Start() override;
  void LateUpdate() override;

  void Firing();
  Routine FindTarget();
  Routine StartFire();
  Routine StopFiring();

 private:
  bool shotDown() const;
  Handle<HeliController> flight_;
};

}  // namespace gs
