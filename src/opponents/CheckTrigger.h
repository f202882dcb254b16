#pragma once
#include <cstdint>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/ActiveSet.h"

namespace gs {

class Animator;
class AudioSource;
class Rigidbody;
struct Sprite;

// The attack volume of a roaming tank, a child of the tank's main body. A destroyer strikes
// the player's creature and the city objects for 50 points a blow, at most one blow every
// 2 s; any other tank only turns to the player and plays its attack. It also owns the
// tank's death (the body stays as a wreck) and, for destroyers, the screen-edge pointer.
class CheckTrigger : public Component {
 public:
  CheckTrigger();
  ~CheckTrigger() override;
  Handle<Rigidbody> _rb;
  Handle<Animator> _ac;
  Handle<Transform> _mainParent;
  bool _isPlayerDestructor = false;
  bool _isAttacking = false;
  Handle<AudioSource> _as;
  Handle<GameObject> _radarIcon;
  Handle<GameObject> _canvasPoint;
  Handle<GameObject> WayPointer;
  std::shared_ptr<Sprite> _EnemyIconSprite;
  bool _isdead = false;

  static constexpr int kBlow = 50;
  static constexpr int kLayer = 9;  // attack volumes, which projectiles pass through
  static constexpr float kPushImpulse = 50000;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  // A live destroyer within `reach` of `at` (the nearest), for whoever must keep clear.
  static bool DestroyerNear(Vector3 at, float reach, Vector3& where);

  Routine GiveDamageToPlayer(Handle<GameObject> Other);
  Routine GiveDamageToObjects(Handle<GameObject> Other);
  Routine SimpleAttackCo(Handle<GameObject> other);
  Routine PushBack();
  void SetEnemyPointer();
  void Death();

 private:
  void Face(const GameObject& other);
  void Attack();
  friend class ActiveSet<CheckTrigger>;
  int32_t activeSlot_ = -1;  // in the set of destroyers switched on
};

}  // namespace gs
