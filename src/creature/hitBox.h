#pragma once
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class xpAnimal;
struct AudioClip;

// A trigger volume that deals damage to whatever enters it: the creature's bite, claw and
// stomp volumes (owned by the creature when the volume is tagged "Player"), or a
// projectile's (no owner, a fixed 50). The only way a creature's attacks reach destructible
// objects and rival fighters.
class hitBox : public Component {
 public:
  int _damage = 1;  // of the last contact
  int _fireDamage = 10;
  bool FireSound = true;  // debris on buildings; effect and crunch on civilians
  std::shared_ptr<const AudioClip> _crunch;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  xpAnimal* owner() const;
  static constexpr int kUnownedDamage = 50;
  // A pooled shot of a creature (its drone's bolts, its thrown objects): hits by its
  // owner's damage and pays its owner, and never hurts its own side. Called as it is
  // handed out, so a reused shot takes its new owner.
  void SetShooter(xpAnimal* shooter);
  // The shot as handed out by the pool, given to `shooter`; nullptr stays nullptr.
  static GameObject* ArmShot(GameObject* shot, xpAnimal* shooter);
  // Hit with the owner's damage even while the busy flag is set (a shot is not the beam).
  bool shot() const { return shot_; }

 private:
  void FindOwner();

  Handle<xpAnimal> _xpAnimal;
  Handle<AudioSource> _ad;
  bool started_ = false;
  bool shot_ = false;
};

}  // namespace gs
