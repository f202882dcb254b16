#pragma once
#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/PhysicsTypes.h"

namespace gs {

class Animator;
class Rigidbody;

// The player's robot in the combat demo: walks, runs, strafes and jumps under the
// keyboard (or a pad), changes parts from pickups and fires the weapon it holds.
class RobotMovement : public Component {
 public:
  using Paths = std::array<std::string, 6>;
  using Objects = std::array<Handle<GameObject>, 6>;

  Handle<Transform> trans;
  Handle<Animator> anim;
  Handle<Rigidbody> rigid;
  float run = 1;  // 1 walking .. 2 running
  bool grounded = false;
  bool jumping = false;
  Paths Shead = Defaults("HEAD"), Sbody = Defaults("BODY"), Sarms = Defaults("ARMS"), Slegs = Defaults("LEGS"),
        Sface = Defaults("FACE");
  Objects Ghead, Gbody, Garms, Glegs, Gface;
  int head = 0, body = 0, arms = 0, legs = 0;
  bool active = true;
  float tic = 0, tac = 0;
  int weapon = 0;  // 0 none, 1 weapon A, 2 weapon B
  Handle<GameObject> weaponA, weaponB;
  float jumpforce = 6.0f;
  RaycastHit gohit;
  float runspeed = 7.0f;

  // Tuning of our own.
  float walkspeed = 3.0f;
  float strafespeed = 2.5f;
  float turnRate = 110.0f;   // degrees per second per unit of input
  float runBlendRate = 3.0f; // run units per second
  uint32_t groundMask = Layers::kDefaultRaycastLayers;

  void Start() override;
  void Update() override;

  void changehead(int newhead);
  void changearms(int newarms);
  void changebody(int newbody);
  void changelegs(int newlegs);
  void pickweapon(int newweapon);

  // Animation hooks.
  void jump();
  void gun();
  void shot();
  void fire();

  static Paths Defaults(const char* part);
  static constexpr float kFootRadius = 0.125f;

 private:
  Routine wait(float seconds);
  Routine nojump();
  Routine delaypickwa();
  Routine delaypickwb();
  void Ground();
  void Steer(float dt);
  void Triggers();
  void Change(Objects& list, int& current, int next, const char* what);
  int waits_ = 0;
  Vector3 spawn_;
  Quaternion spawnRotation_;
};

}  // namespace gs
