#include "play/SpawnPickUps.h"

#include <algorithm>

#include "core/PlayGates.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "play/PickupPool.h"

namespace gs {

void SpawnPickUps::SpawnPickableItem() {
  const SpawnItems* table = spawnItems.get();
  if (!table) {
    Log::Error("SpawnPickUps on '" + gameObject()->name() + "' has no drop table; nothing dropped");
    return;
  }
  const int total = table->Total_Pr();
  T_pr = total;
  const auto& rows = table->_pickupItems;
  // No rows, or no weight at all: nothing can drop (and a draw below 0 would pick row 0).
  if (rows.empty() || total <= 0) {
    spawnNum = 0;
    return;
  }
  const int r = Random::Range(0, total);
  spawnNum = r;
  long long sum = 0;
  // The loop stops before the last row, so a draw that reaches that row's share ends without a
  // drop. With weights 10, 20 and 70, a draw of 25 passes 10, is below 30 and picks row 1; 30 or
  // more drops nothing.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    sum += rows[i].priority;
    if (r < sum) {
      instantiateItem(static_cast<int>(i));
      return;
    }
  }
}

namespace {
// What a drop point's probe finds, kept: a collapse in play takes nothing from the heap.
std::vector<Collider*>& Nearby() {
  static std::vector<Collider*> found;
  return found;
}

// Ground a pickup can rest on: no building stands there.
bool ClearGround(Vector3 p) {
  std::vector<Collider*>& found = Nearby();
  Physics::OverlapSphere(found, p + Vector3{0, 1.5f, 0}, 1.4f);
  for (Collider* c : found)
    if (c && !c->isTrigger() && c->CompareTag("Buildings")) return false;
  return true;
}
}  // namespace

// Ten units up and ten along both axes from the building may be a roof or the inside of the
// next building, which turns see-through as the camera passes and hides it. The drop falls
// instead from the same height just past the building's edge, beside the rubble on the
// creature's side, where the camera looks: a little to one side of the creature, so it
// does not land on its feet, and never where another building stands.
GS_RESET_STATICS(SpawnPickUps) { Nearby().clear(); }

void SpawnPickUps::Awake() { Nearby().reserve(kProbeRoom); }

Vector3 SpawnPickUps::DropPoint() const {
  const Vector3 at = transform().position();
  PlayGates* gm = PlayGates::driver;
  GameObject* creature = gm ? gm->CurrentPlayer.get() : nullptr;
  if (!creature) return at + Vector3{kDropOffset, kDropOffset, kDropOffset};
  const Vector3 me = creature->transform().position();
  Vector3 to = me - at;
  to.y = 0;
  const float d = to.magnitude();
  const Vector3 dir = d > 0.01f ? to / d : Vector3{1, 0, 0};
  float half = 0;
  if (auto* box = GetComponent<BoxCollider>()) half = 0.5f * std::max(box->size().x, box->size().z);
  const Vector3 up{0, kDropOffset, 0};
  const float beside = half + kBesideRubble;
  for (float turn : {40.0f, -40.0f, 80.0f, -80.0f, 0.0f, 120.0f, -120.0f, 180.0f})
    for (float along : {beside, beside + 3.0f}) {
      const Vector3 p = at + Quaternion::Euler(0, turn, 0) * dir * along;
      Vector3 off = p - me;
      off.y = 0;
      if (off.magnitude() >= kClearOfCreature && ClearGround(p)) return p + up;
    }
  return at + dir * beside + up;
}

void SpawnPickUps::instantiateItem(int index) {
  const SpawnItems* table = spawnItems.get();
  if (!table || index < 0 || index >= static_cast<int>(table->_pickupItems.size())) return;
  const PickUpItem& row = table->_pickupItems[static_cast<size_t>(index)];
  if (!row._itemPrefab) {
    Log::Error("SpawnPickUps: drop table row " + std::to_string(index) + " has no pickup template; nothing dropped");
    return;
  }
  PickupPool::Spawn(row._itemPrefab, DropPoint());
}

}  // namespace gs
