#pragma once
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "showcase/RobotMovement.h"
#include "scenes/game/showcase/ShowcaseFixture.h"
#include "showcase/enemy.h"

namespace gs::test {

// The combat demo's arena, started: the player's robot at its spawn facing +z, the
// first target straight ahead facing it, the last one turned away.
class ArenaTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    Open(SceneIndex::RobotDemo);
    frame();
    robot = Find<RobotMovement>();
    ASSERT_NE(robot, nullptr);
  }
  enemy* Target(int n) {
    GameObject* g = GameObject::Find("Target " + std::to_string(n));
    return g ? g->GetComponent<enemy>() : nullptr;
  }
  // Moves the robot at once (the physics body follows on the next step).
  void Teleport(Vector3 to) {
    robot->transform().SetPosition(to);
    robot->rigid->setVelocity(Vector3::zero());
    Physics::SyncTransforms();
  }
  // Picks a weapon and waits for it to be in hand.
  void Arm(int weapon) {
    robot->pickweapon(weapon);
    app.seconds(1.0);
    ASSERT_EQ(robot->weapon, weapon);
  }
  RobotMovement* robot = nullptr;
};

}  // namespace gs::test
