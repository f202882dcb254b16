#include "opponents/MilitaryCall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Destructible.h"
#include "core/PlayGates.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "opponents/CheckTrigger.h"
#include "opponents/HeliController.h"
#include "opponents/TankController.h"
#include "opponents/npcController.h"

namespace gs {

namespace {

constexpr float kDegrees = 57.29578f;
// The height the aim point sits above the creature, and a roaming tank's muzzle above ground.
constexpr float kAimHeight = 3;
constexpr float kMuzzleHeight = 0.9f;

Vector3 FlatForward(const Transform& t) {
  Vector3 f = t.forward();
  f.y = 0;
  return f.sqrMagnitude() < 1e-6f ? Vector3::forward() : f.normalized();
}

// Well inside the picture, clear of most of the controls round its edges.
bool InView(const Camera& cam, Vector3 at) {
  const Vector3 v = cam.WorldToViewportPoint(at + Vector3{0, 1, 0});
  return v.z > 0 && v.x > 0.2f && v.x < 0.8f && v.y > 0.2f && v.y < 0.85f;
}

bool Belongs(const Collider* c, const GameObject& owner) {
  if (!c) return false;
  if (c->transform().IsChildOf(&owner.transform())) return true;
  const Rigidbody* rb = c->attachedRigidbody();
  return rb && rb->transform().IsChildOf(&owner.transform());
}

// A roaming tank still fighting: walking, not a destroyer, with a gun on its turret.
TankController* CallableGun(GameObject& g) {
  if (!g.activeInHierarchy() || !g.GetComponent<npcController>()) return nullptr;
  // A wreck's hit points are switched off and its walker removed.
  auto* hp = g.GetComponent<Destructible>();
  if (!hp || !hp->enabled()) return nullptr;
  auto* trigger = g.GetComponentInChildren<CheckTrigger>();
  if (trigger && (trigger->_isdead || trigger->_isPlayerDestructor)) return nullptr;
  return g.GetComponentInChildren<TankController>();
}

}  // namespace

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
  if (helicopter) SendHelicopter(*player);
  if (tank) SendTank(*player);
}

void MilitaryCall::SendHelicopter(const GameObject& player) {
  const Vector3 me = player.transform().position();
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
  const Vector3 fwd = FlatForward(player.transform());
  const Vector3 right{fwd.z, 0, -fwd.x};
  Vector3 at = me + right * CircleRadius();
  // Above the tallest towers, so that the circle round the creature clears every roof
  // (touching anything ends a helicopter).
  at.y = std::max(best->transform().position().y, flightHeight);
  best->transform().SetPositionAndRotation(at, Quaternion::Euler(0, std::atan2(fwd.x, fwd.z) * kDegrees, 0));
  if (auto* rb = best->GetComponent<Rigidbody>()) rb->setVelocity(fwd * speed);
  sentHeli_ = best;
}

void MilitaryCall::SendTank(const GameObject& player) {
  const Vector3 me = player.transform().position();
  GameObject* best = nullptr;
  TankController* gun = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank")) {
    TankController* candidate = CallableGun(*g);
    if (!candidate) continue;
    const float d = (g->transform().position() - me).sqrMagnitude();
    if (d < bestD) {
      bestD = d;
      best = g;
      gun = candidate;
    }
  }
  if (!best) return;
  Vector3 at;
  // Where it can fire on the creature at once; failing that, anywhere it fits near it.
  if (!TankSpot(player, *best, true, at) && !TankSpot(player, *best, false, at)) return;
  const Vector3 toward = me - at;
  best->transform().SetPositionAndRotation(at, Quaternion::Euler(0, std::atan2(toward.x, toward.z) * kDegrees, 0));
  if (auto* rb = best->GetComponent<Rigidbody>()) rb->setVelocity({});
  gun->setEnabled(true);
  sentTank_ = best;
}

// Round the creature, the way the camera looks first (a little to one side, so the tank
// shows beside the creature rather than hidden by it), then swinging out to either side and
// round; at the usual distance first, then nearer, farther, and across the street (beside a
// creature at the water's edge). In view of the camera where it can be.
bool MilitaryCall::TankSpot(const GameObject& player, const GameObject& tank, bool lineOfFire, Vector3& at) const {
  static constexpr float kSwings[] = {30, -30, 0, 60, -60, 90, -90, 120, -120, 150, -150, 180};
  const Camera* cam = Camera::main();
  const Vector3 me = player.transform().position();
  const Vector3 fwd = FlatForward(cam ? cam->transform() : player.transform());
  const float base = std::atan2(fwd.x, fwd.z);
  for (bool inView : {true, false})
    for (float distance : {tankDistance, tankDistance * 0.7f, tankDistance * 1.4f, tankDistance * 0.5f})
      for (float degrees : kSwings) {
        const float a = base + degrees / kDegrees;
        const Vector3 spot{me.x + std::sin(a) * distance, 0, me.z + std::cos(a) * distance};
        if (openGround && !openGround(spot.x, spot.z)) continue;
        if (inView && cam && !InView(*cam, spot)) continue;
        if (!Fits(spot, tank)) continue;
        if (lineOfFire && !Sees(spot + Vector3{0, kMuzzleHeight, 0}, player)) continue;
        at = spot;
        return true;
      }
  return false;
}

// Nothing solid in the way of its hull but the people in the street and itself.
bool MilitaryCall::Fits(Vector3 at, const GameObject& tank) const {
  const Vector3 centre = at + Vector3{0, tankRadius + 0.2f, 0};
  for (Collider* c : Physics::OverlapSphere(centre, tankRadius, Layers::kAll, QueryTriggers::Ignore)) {
    if (Belongs(c, tank)) continue;
    const Rigidbody* rb = c->attachedRigidbody();
    const GameObject* body = rb ? rb->gameObject() : c->gameObject();
    if (!body->CompareTag("Pickups")) return false;
  }
  return true;
}

// A rocket from `from` towards the aim point meets the creature before anything solid.
bool MilitaryCall::Sees(Vector3 from, const GameObject& player) const {
  const Vector3 aim = player.transform().position() + Vector3{0, kAimHeight, 0};
  const Vector3 line = aim - from;
  const float length = line.magnitude();
  if (length < 1e-3f) return true;
  RaycastHit hit;
  if (!Physics::Raycast(from, line / length, hit, length, Layers::kDefaultRaycastLayers, QueryTriggers::Ignore))
    return true;
  return Belongs(hit.collider, player);
}

}  // namespace gs
