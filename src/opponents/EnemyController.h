#pragma once
#include <memory>

#include "core/FighterRig.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class Rigidbody;
class xpAnimal;
struct Sprite;

// A computer-driven rival creature. No path finding and no target selection: it walks
// straight ahead at a speed that grows with its level, turns to a random heading every 1.5
// to 5 s, and bites whatever its trigger volume meets by chance (smaller fighters,
// civilians, buildings, vehicles); buildings and tanks also throw it back.
class EnemyController : public Component, public FighterRig {
 public:
  Handle<Rigidbody> _rb;
  Handle<Animator> _anim;
  Handle<GameObject> _hitBox;
  Handle<xpAnimal> _xpAnimal;
  Handle<GameObject> _canvasPoint;
  Handle<GameObject> WayPointer;
  std::shared_ptr<Sprite> _EnemyIconSprite;
  bool eating = false;
  bool pushing = false;

  void Start() override;
  Animator* rigAnimator() const override;
  GameObject* rigPointer() const override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  Routine changeDirection();
  Routine Eat();
  Routine PushBack();
  void SetEnemyPointer();

  // The game runs, the countdown runs and this rival lives.
  bool active() const;
  // Walking speed for a level: `_speed` × (1 + 0.25 × (level − 1)).
  static float SpeedFor(float speed, int level);
  static constexpr float kPushImpulse = 2000;

 private:
  bool dead() const;
};

}  // namespace gs
