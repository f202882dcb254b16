#include "opponents/MilitaryCall.h"

#include <cmath>
#include <algorithm>
#include <limits>

#include "core/PlayGates.h"
#include "core/Tags.h"
#include "engine/physics/Rigidbody.h"
#include "opponents/HeliController.h"

namespace gs {

float MilitaryCall::CircleRadius() const {
  const float radiansPerSecond = turnPerFrame * 0.0174533f / frameTime;
  return radiansPerSecond > 0 ? speed / radiansPerSecond : 0.0f;
}

void MilitaryCall::Update() {
  if (called_) return;
  PlayGates* gm = PlayGates::driver;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  if (!gm || !player || !gm->GameStart || gm->isPlayCutScene) return;
  called_ = true;
  const Vector3 me = player->transform().position();
  GameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Helicopter")) {
    auto* flight = g->GetComponent<HeliController>();
    if (!flight || !flight->enabled() || !g->activeInHierarchy()) continue;
    const float d = (g->transform().position() - me).sqrMagnitude();
    if (d < bestD) {
      bestD = d;
      best = g;
    }
  }
  if (!best) return;
  // It turns to its left (negative yaw) as it flies: standing at the circle's right-hand
  // point and facing the creature's forward, it sweeps round with the creature at the centre.
  Vector3 fwd = player->transform().forward();
  fwd.y = 0;
  if (fwd.sqrMagnitude() < 1e-6f) fwd = Vector3::forward();
  fwd = fwd.normalized();
  const Vector3 right{fwd.z, 0, -fwd.x};
  const float r = CircleRadius();
  Vector3 at = me + right * r;
  // Above the tallest towers, so that the circle round the creature clears every roof
  // (touching anything ends a helicopter).
  at.y = std::max(best->transform().position().y, flightHeight);
  const float yaw = std::atan2(fwd.x, fwd.z) * 57.29578f;
  best->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
  if (auto* rb = best->GetComponent<Rigidbody>()) rb->setVelocity(fwd * speed);
}

}  // namespace gs
