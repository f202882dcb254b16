/*
 * Steers the player towards the nearest tagged target by writing the same input axes a stick
 * would. Update picks a target with Nearest, keeps it for retargetInterval seconds, and turns its
 * direction into a stick with StickFor. With no active player or no target it clears the axes.
 */
#include "play/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "creature/PlayerController.h"
#include "platform/input/InputInjector.h"
#include "platform/loop/Statics.h"
#include "platform/loop/Time.h"
#include "play/GameManager.h"

namespace gs {

bool AutoplayBot::enabled = false;

GS_RESET_STATICS(AutoplayBot) { AutoplayBot::enabled = false; }

namespace {
const char* const kPrey[] = {"Buildings", "Cars", "Bikes", "Boat", "SmallObjects", "Pickups", "Tank", "Helicopter"};
}

Vector2 AutoplayBot::StickFor(Vector3 direction, float cameraYawDegrees) {
  Vector3 flat{direction.x, 0, direction.z};
  // Closer than 0.0001 units there is no usable direction, so the stick rests.
  if (flat.sqrMagnitude() < 1e-8f) return {};
  // The controller turns a stick (h, v) into the heading atan2(h, v) + camera yaw.
  Vector3 local = Quaternion::Euler(0, -cameraYawDegrees, 0) * flat.normalized();
  // With the camera at yaw 90 and the target along +x, local is (0, 0, 1) and the stick is (0, 1):
  // straight ahead for that camera.
  return {local.x, local.z};
}

// Squared distances order the same as real ones. On a tie the first found stays, so the order of
// kPrey decides between tags.
GameObject* AutoplayBot::Nearest(Vector3 from) const {
  GameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (const char* tag : kPrey)
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) {
      float d = (g->transform().position() - from).sqrMagnitude();
      if (d < bestD) {
        bestD = d;
        best = g;
      }
    }
  return best;
}

void AutoplayBot::Update() {
  if (!enabled) return;
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  InputInjector input;
  if (!player || !player->activeInHierarchy()) {
    input.ClearAxes();
    return;
  }
  // A target that is gone or inactive is replaced at once, without waiting for the interval.
  if (!target_ || !target_->activeInHierarchy() || Time::time() >= nextRetarget_) {
    target_ = Nearest(player->transform().position());
    nextRetarget_ = Time::time() + retargetInterval;
  }
  GameObject* t = target_.get();
  if (!t) {
    input.ClearAxes();
    return;
  }
  auto* pc = player->GetComponent<PlayerController>();
  // Without a camera the yaw is 0, so the stick follows the world axes.
  float yaw = pc && pc->cam ? pc->cam->eulerAngles().y : 0.0f;
  Vector2 stick = StickFor(t->transform().position() - player->transform().position(), yaw);
  input.SetAxis("Horizontal", stick.x);
  input.SetAxis("Vertical", stick.y);
}

}  // namespace gs
