#include "creature/OccluderCamera.h"

#include <algorithm>

#include "creature/OccludeWhenPointed.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "core/PlayGates.h"

namespace gs {

namespace {
Transform* CurrentPlayer() {
  PlayGates* gm = PlayGates::driver;
  GameObject* p = gm ? gm->CurrentPlayer.get() : nullptr;
  return p ? &p->transform() : nullptr;
}
}  // namespace

void OccluderCamera::Start() { m_player = CurrentPlayer(); }

// Also once the camera has moved for the frame: a camera that jumps (pulled in, risen over
// a block) has what now stands in its way faded in the very frame it is drawn.
// The sweeps to the upper body run only then, once a frame.
void OccluderCamera::OnEnable() { placed_ = CameraRigSystem::placed.Subscribe([this] { Test(true); }); }
void OccluderCamera::OnDisable() { CameraRigSystem::placed.Unsubscribe(placed_); }

void OccluderCamera::FixedUpdate() { Test(false); }

void OccluderCamera::Test(bool upperBody) {
  // The creature is placed after the camera starts (and changes with a new run).
  if (!m_player || !m_player->gameObject()->activeInHierarchy())
    if (Transform* p = CurrentPlayer()) m_player = p;
  Transform* player = m_player.get();
  if (!player) return;
  const Vector3 from = transform().position();
  m_dist = std::max(Vector3::Distance(from, player->position()) - (m_radius + m_radiusOffset), 0.1f);
  Physics::SphereCastAll(hits_, from, m_radius, transform().forward(), m_dist, mask);
  FadeHits();
  if (!upperBody) return;

  // The upper body: the top of the capsule, and its middle and sides from half way up.
  const auto* capsule = player->gameObject()->GetComponent<CapsuleCollider>();
  if (!capsule) return;
  const Vector3 s = player->lossyScale();
  const float height = capsule->height() * s.y, radius = capsule->radius() * std::max(s.x, s.z);
  const Vector3 base = player->TransformPoint(capsule->center()) - Vector3::up() * (height * 0.5f);
  Vector3 side = Vector3::Cross(Vector3::up(), player->position() - from);
  side = side.magnitude() > 1e-4f ? side.normalized() * (radius * 0.8f) : Vector3::zero();
  const Vector3 up = Vector3::up() * height;
  const Vector3 high = base + up * 0.95f, mid = base + up * 0.75f, low = base + up * 0.5f;
  const Vector3 targets[] = {high, mid, mid + side, mid - side, low, low + side, low - side};
  Physics::SphereSweepsFrom(swept_, from, sightRadius, targets, mask);
  for (Collider* c : swept_) Fade(c);
}

void OccluderCamera::FadeHits() {
  for (const RaycastHit& hit : hits_) Fade(hit.collider);
}

void OccluderCamera::Fade(Collider* c) {
  if (!c) return;
  if (auto* o = c->gameObject()->GetComponent<OccludeWhenPointed>()) o->ChangeMatAlpha(TransparentMaterial);
}

}  // namespace gs
