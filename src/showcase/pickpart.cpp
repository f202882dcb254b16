/*
 * Spins a pickup and, on the player's first touch, hands its parts and weapon to the robot, then
 * destroys it.
 */
#include "showcase/pickpart.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "showcase/RobotMovement.h"
#include "showcase/ShowcaseAudio.h"

namespace gs {

void pickpart::Start() {
  const Vector3 p = transform().position();
  // Derives the starting angle from the position, so neighbours differ: x = 1, z = 2 gives 126
  // degrees.
  transform().SetRotation(Quaternion::Euler(0, (p.x + p.z) * 42.0f, 0));
}

void pickpart::Update() { transform().Rotate(Vector3::up(), 1.0f, Space::World); }

void pickpart::OnTriggerEnter(Collider& other) {
  if (taken_ || !other.gameObject()->CompareTag("Player")) return;
  RobotMovement* robot = other.gameObject()->GetComponentInParent<RobotMovement>();
  if (!robot) return;
  // A weapon pickup lingers for half a second, and this stops a second touch from giving it again.
  taken_ = true;
  ShowcaseAudio::Play(weapon > 0 ? Sound::Chime : Sound::Coin);
  if (arms > 0) robot->changearms(arms - 1);
  if (body > 0) robot->changebody(body - 1);
  if (legs > 0) robot->changelegs(legs - 1);
  if (head > 0) robot->changehead(head - 1);
  if (weapon > 0) robot->pickweapon(weapon);
  Destroy(gameObject(), weapon > 0 ? kWeaponLingerSeconds : 0.0f);
}

}  // namespace gs
