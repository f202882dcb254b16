#include "creature/OccluderCamera.h"

#include <algorithm>

#include "creature/OccludeWhenPointed.h"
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

void OccluderCamera::FixedUpdate() {
  // The creature is placed after the camera starts (and changes with a new run).
  if (!m_player || !m_player->gameObject()->activeInHierarchy())
    if (Transform* p = CurrentPlayer()) m_player = p;
  Transform* player = m_player.get();
  if (!player) return;
  const Vector3 from = transform().position();
  m_dist = std::max(Vector3::Distance(from, player->position()) - (m_radius + m_radiusOffset), 0.1f);
  Physics::SphereCastAll(hits_, from, m_radius, transform().forward(), m_dist, mask);
  for (const RaycastHit& hit : hits_) {
    if (!hit.collider) continue;
    if (auto* o = hit.collider->gameObject()->GetComponent<OccludeWhenPointed>()) o->ChangeMatAlpha(TransparentMaterial);
  }
}

}  // namespace gs
