#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Collider;
class PlayerController;
struct AudioClip;

// The creature's button abilities: the fire ability of the beam button (a fire beam, the
// beam with thrown objects, or a jump attack, chosen per creature) and the rage run; and
// the effects its animation events ask for (ground impact, landing dust, a throw, the
// shield throw). Damage is never dealt here: the abilities switch damage volumes on and
// set the busy flag that makes hit volumes deal their fire damage.
class PlayerAbilities : public Component {
 public:
  bool ThrowAbility = false;
  bool JumpDestroy = false;
  Handle<GameObject> HandShield;
  Handle<GameObject> MoveAbleShield;
  float BeamStartDelay = 0;
  float RunStandDelay = 0.8f;
  float JumpStandDelay = 0.5f;
  std::vector<Handle<GameObject>> fireCollider;
  Handle<GameObject> GroundImpactEffect;
  Handle<GameObject> JumpLandEffect;
  std::vector<Handle<GameObject>> _runBoosters;
  Handle<GameObject> _throwItem;
  std::shared_ptr<const AudioClip> RageAttackClip;
  std::shared_ptr<const AudioClip> BeamAttackClip;

  // Wiring of the drone and transformation buttons: the drone comes out on its start
  // event and goes on its stop; the transformation grows on its start and shrinks on its
  // stop. Either may be absent on a creature that does not carry it.
  Handle<GameObject> _drone;            // holds a DroneGun, inactive until called
  Handle<GameObject> _transformation;   // holds an ObjTransformController
  // The box collider switched off while a throwing creature fires (its own contact box).
  Handle<Collider> _ownBox;
  // The look-input turner paused while the shield is away (may be absent; found on the
  // camera's follow point at start when unset).
  Handle<Component> _rotateManager;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckingAbilityToDo();
  void CheckAndStopAbility();
  void CheckingRageAbilityToDo();
  void CheckAndStopRageAbility();
  void RunAbilityStop();
  void HitGroundImpact();
  void LandEfffect();
  void TurnOnThrowItem();
  void TurnCaptainShield();
  void JumpForceAdd();

  Routine FireBeamCo();
  void FireBeamStop();
  Routine JumpAttackCo();
  Routine JumpLandCo();
  Routine RunAbilityCo();
  Routine GroundImpCo();
  Routine LandEffectCo();
  Routine ThrowItemCo();
  Routine ThrowShieldCo();

  // Which abilities are live now (for the report and the bot).
  bool beamRunning() const { return beamActive_; }
  bool rageRunning() const { return rageActive_; }

 private:
  PlayerController* Controller();
  void SetBodyKinematic(bool on);
  void SetCanMove(bool on);
  void PlayVoice(const std::shared_ptr<const AudioClip>& clip);
  void SetBox(bool on);
  void DroneOut(bool on);
  void TransformStart();
  void TransformStop();

  PlayerController* PlayerControler = nullptr;
  // Pending starts, cancelled by their stops so that a long wind-up cannot switch a
  // damage volume on (or free the creature) after the ability has ended.
  Coroutine beamCo_, jumpCo_, runCo_;
  bool runWindingUp_ = false;
  bool beamActive_ = false, rageActive_ = false;
  EventToken droneOn_, droneOff_, transformOn_, transformOff_;
};

}  // namespace gs
