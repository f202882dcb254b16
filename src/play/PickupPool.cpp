#include "play/PickupPool.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Statics.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/physics/Rigidbody.h"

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

}  // namespace

GS_RESET_STATICS(PickupPool) { pools().clear(); }

GameObject* PickupPool::Spawn(const PrefabRef& prefab, Vector3 at) {
  auto it = pools().find(prefab.name);
  if (it != pools().end()) {
    std::vector<Handle<PickupUse>>& kept = it->second;
    // Those gone with their scene (or destroyed by someone) leave the list.
    std::erase_if(kept, [](const Handle<PickupUse>& h) { return !h || h->gameObject()->destroyRequested(); });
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
  }
  GameObject* g = Instantiate(prefab, at, Quaternion::identity());
  if (g) pools()[prefab.name].push_back(g->AddComponent<PickupUse>());
  return g;
}

int PickupPool::made(const PrefabRef& prefab) {
  auto it = pools().find(prefab.name);
  return it == pools().end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace gs
