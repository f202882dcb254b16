#pragma once
#include <memory>

#include "engine/loop/Event.h"
#include "core/FighterRig.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class AudioSource;
class Collider;
class PlayerAbilities;
class FreeLookCamera;
class Rigidbody;
class xpAnimal;
struct AudioClip;

// The creature the player steers: joystick to a kinematic move every physics step, contact
// attacks on tagged objects, jump and landing, the camera's widening field of view as the
// creature grows, and the final roar of a won level.
class PlayerController : public Component, public FighterRig {
 public:
  Handle<Transform> cam;
  float turnSmoothTime = 2;
  Handle<Rigidbody> _rb;
  Handle<Animator> _anim;
  Handle<GameObject> _hitBox;
  Handle<GameObject> _abilityDamageBox;
  Handle<FreeLookCamera> vcam;
  Handle<AudioSource> _as;
  bool RunAttacking = false;
  static bool FireBeam;
  std::shared_ptr<const AudioClip> JumpSound, LandSound;
  Handle<GameObject> DmgBoostFx, SpeedBoostFx;
  bool isZorboPlunk = false;
  bool eating = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void IncreaseAnimSpeed() override;
  Animator* rigAnimator() const override;
  void Dofire();
  void Stopfire();
  void DoRage();
  void StopRage();
  void LastRoar();
  void Jump();
  void Land();

  Routine ChangeView();
  Routine Eat();
  Routine PushBack();
  Routine JumpCo();
  Routine LandingCo();
  Routine LastRoarCo();

  // Pickups: the touched pickup is switched off and the routine for its tag starts.
  Routine CoinsPickCo();
  Routine speedBoostCo();
  Routine dmgBoostCo();
  Routine PickedRageCo();
  Routine PickedBeamCo();
  // Starts the routine for a pickup's tag; false for a tag that is not a pickup.
  bool CollectPickup(GameObject& pickup);
  static constexpr int kCoinPickup = 25;
  // Pickups collected this run, by tag, for the report.
  static int PickupsCollected(const std::string& tag);

  float turnVelocity() const { return turnSmoothVelocity; }
  bool isPushing() const { return pushing; }
  // How far the contact volume reaches beyond the body; the recoil from a struck building
  // carries the creature at least this far back (set by the creature's builder).
  float contactReach = 1;
  bool isChangingView() const { return changing; }
  // Field of view below which a new widening run starts, for the creature's level.
  static float ViewThreshold(int level);

 private:
  void Steer(float dt);
  PlayerAbilities* Abilities();
  void SetWalking(bool on);
  void Trigger(const char* name);
  void Recoil();
  void EndRecoil();

  float turnSmoothVelocity = 0;
  PlayerAbilities* PlayerAbility = nullptr;
  xpAnimal* _xpAnimal = nullptr;
  bool changing = false;
  bool pushing = false;
  Handle<Collider> struck_;  // the building PushBack recoils from
  EventToken fireOn_, fireOff_, rageOn_, rageOff_, lastRoarToken_, jumpOn_, jumpOff_;
};

}  // namespace gs
