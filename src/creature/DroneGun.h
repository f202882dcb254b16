#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class xpAnimal;
struct AudioClip;

// A companion drone: once switched on it charges for 2 s, then fires a pooled
// "DroneBullets" shot every 0.1 s for as long as it stays on. While it is out the level's
// meteor shower is held off; when it goes the shower is allowed again.
class DroneGun : public Component {
 public:
  Handle<GameObject> SpawnPoint;
  Handle<GameObject> InnerDrone;
  Handle<AudioSource> _aSource;
  std::shared_ptr<const AudioClip> EnergyAbzorb;
  std::shared_ptr<const AudioClip> GunFire;
  Handle<GameObject> EnergyPartical;

  static constexpr const char* kBulletPool = "DroneBullets";

  void OnEnable() override;
  void OnDisable() override;

  void Firing();
  Routine StartFire();

  int shotsFired() const { return shots_; }

  // How far the drone looks for something to shoot, and how wide its view is.
  static constexpr float kAimRange = 40;
  static constexpr float kAimHalfAngle = 70;
  // Turns `muzzle` at the nearest thing worth a shot ahead of the creature, or back to its
  // built aim when there is none.
  void AimAt(GameObject& muzzle, const xpAnimal* owner);
  void Shoot(xpAnimal* owner);  // one bolt from the muzzle at what lies ahead

 private:
  Quaternion restAim_;
  bool restKnown_ = false;
  int shots_ = 0;
};

}  // namespace gs
