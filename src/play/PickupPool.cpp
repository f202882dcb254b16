#include "play/PickupPool.h"

#include <map>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/loop/Statics.h"
#include "platform/physics/Rigidbody.h"

namespace gs {

namespace {
std::map<std::string, std::vector<Handle<GameObject>>, std::less<>>& pools() {
  static std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> p;
  return p;
}
}  // namespace

GS_RESET_STATICS(PickupPool) { pools().clear(); }

GameObject* PickupPool::Spawn(const PrefabRef& prefab, Vector3 at) {
  auto it = pools().find(prefab.name);
  if (it != pools().end()) {
    std::vector<Handle<GameObject>>& kept = it->second;
    // Those gone with their scene (or destroyed by someone) leave the list.
    std::erase_if(kept, [](const Handle<GameObject>& h) { return !h || h->destroyRequested(); });
    for (const Handle<GameObject>& h : kept) {
      GameObject* g = h.get();
      if (g->activeSelf()) continue;
      // As a fresh one: placed first, at rest, then switched on.
      g->transform().SetPositionAndRotation(at, Quaternion::identity());
      if (auto* rb = g->GetComponent<Rigidbody>()) {
        rb->setVelocity(Vector3::zero());
        rb->setAngularVelocity(Vector3::zero());
      }
      g->SetActive(true);
      return g;
    }
  }
  GameObject* g = Instantiate(prefab, at, Quaternion::identity());
  if (g) pools()[prefab.name].push_back(g);
  return g;
}

int PickupPool::made(const PrefabRef& prefab) {
  auto it = pools().find(prefab.name);
  return it == pools().end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace gs
