#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class Rigidbody;

// A target robot in the combat demo: staggers under fire, falls when its life is gone
// and comes to rest.
class enemy : public Component {
 public:
  Handle<Animator> anim;
  Handle<Rigidbody> rigid;
  Handle<GameObject> player;  // the object tagged "Player"
  int life = 25;
  int weapon = 1;             // 2: holds a two-handed weapon
  bool hited = false;
  bool lookaway = false;
  bool alive = false;
  float counter = 0;

  void Start() override;
  void Update() override;
  // A single-shot hit.
  void hit();
  // One frame of rapid-fire hits.
  void multyhit();

  // Whether the fall ended and the body was put to rest.
  bool resting() const { return resting_; }
  // Targets alive in the scene.
  static int AliveCount();

  static constexpr float kFallPush = 8.0f;
  static constexpr float kStaggerSeconds = 0.1f;
  static constexpr float kTurnFactor = 0.0125f;

 private:
  GameObject* Player();
  void Die(GameObject& p);
  void FacePlayer(GameObject& p);
  bool resting_ = false;
};

}  // namespace gs
