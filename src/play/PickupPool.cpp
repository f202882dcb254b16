#include "play/PickupPool.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "play/SpawnItems.h"

namespace gs {

namespace {

// Notes the frame its pickup was switched off. One collected in this frame waits for the
// next: a second contact of the same physics step may still be on its way to it, and must
// not find it switched on again somewhere else.
class PickupUse : public Component {
 public:
  void OnDisable() override { offFrame = Time::frameCount(); }
  int64_t offFrame = -1;
};

std::map<std::string, std::vector<Handle<PickupUse>>, std::less<>>& pools() {
  static std::map<std::string, std::vector<Handle<PickupUse>>, std::less<>> p;
  return p;
}

// The pool of a prefab, without those gone with their scene (or destroyed by someone).
std::vector<Handle<PickupUse>>& Kept(const std::string& prefab) {
  auto it = pools().find(prefab);
  if (it == pools().end()) it = pools().emplace(prefab, std::vector<Handle<PickupUse>>{}).first;
  std::erase_if(it->second, [](const Handle<PickupUse>& h) { return !h || h->gameObject()->destroyRequested(); });
  return it->second;
}

// Where prepared pickups wait, out of everything's way, until their first drop.
constexpr float kWaitingDepth = -500.0f;
// Prepared per kind: a pickup lies for 10 s and every second building drops one, of five
// kinds, so more than two of one kind out at once is rare (the pool grows if it happens).
constexpr size_t kPrepared = 2;

}  // namespace

GS_RESET_STATICS(PickupPool) { pools().clear(); }

GameObject* PickupPool::Spawn(const PrefabRef& prefab, Vector3 at) {
  std::vector<Handle<PickupUse>>& kept = Kept(prefab.name);
  for (const Handle<PickupUse>& h : kept) {
    GameObject* g = h->gameObject();
    if (g->activeSelf() || h->offFrame >= Time::frameCount()) continue;
    // As a fresh one: placed first, at rest, then switched on.
    g->transform().SetPositionAndRotation(at, Quaternion::identity());
    if (auto* rb = g->GetComponent<Rigidbody>()) {
      rb->setVelocity(Vector3::zero());
      rb->setAngularVelocity(Vector3::zero());
    }
    g->SetActive(true);
    return g;
  }
  GameObject* g = Instantiate(prefab, at, Quaternion::identity());
  if (g) kept.push_back(g->AddComponent<PickupUse>());
  return g;
}

void PickupPool::Prepare(const SpawnItems& table) {
  const auto& rows = table._pickupItems;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {  // the last row drops nothing
    const PrefabRef& prefab = rows[i]._itemPrefab;
    if (!prefab) continue;
    std::vector<Handle<PickupUse>>& kept = Kept(prefab.name);
    while (kept.size() < kPrepared) {
      GameObject* g = Instantiate(prefab, Vector3{0, kWaitingDepth, 0}, Quaternion::identity());
      if (!g) break;
      kept.push_back(g->AddComponent<PickupUse>());
      g->SetActive(false);
    }
  }
}

int PickupPool::made(const PrefabRef& prefab) {
  auto it = pools().find(prefab.name);
  return it == pools().end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace gs
