/*
 * Keeps a ring of ready-made, inactive clones for each tag and hands them out in turn instead of
 * creating objects on demand. `Build` fills the rings from `_pools`, and `SpawnFromPool`
 * activates, places and resets the next clone. `SpawnEffect` reaches the pooler through
 * `instance`, which `Awake` sets, and gives nullptr without one.
 */
#include "opponents/Kel_ObjectPooler.h"

#include "opponents/IPooledObject.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/object/Prefabs.h"

namespace gs {

Kel_ObjectPooler* Kel_ObjectPooler::instance = nullptr;

GS_RESET_STATICS(Kel_ObjectPooler) { Kel_ObjectPooler::instance = nullptr; }

void Kel_ObjectPooler::Awake() { instance = this; }

void Kel_ObjectPooler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Kel_ObjectPooler::Start() { Build(); }

Kel_ObjectPooler::Entry Kel_ObjectPooler::MakeClone(const Handle<GameObject>& templ) {
  Entry e;
  GameObject* t = templ.get();
  if (!t) return e;
  GameObject* clone = Instantiate(t, t->transform().position(), t->transform().rotation());
  if (!clone) return e;
  clone->SetActive(false);
  e.object = clone;
  for (auto& c : clone->components())
    if (auto* p = dynamic_cast<IPooledObject*>(c.get())) {
      // The first component with the interface is remembered, which saves a search at each spawn;
      // further ones are not called.
      e.pooled = p;
      break;
    }
  return e;
}

void Kel_ObjectPooler::Build() {
  poolDictionary.clear();
  for (const Pool& pool : _pools) {
    Ring ring;
    ring.templateObject = pool.templateObject;
    // A negative size would turn into a huge `size_t`, so it counts as 0.
    ring.entries.reserve(static_cast<size_t>(pool.size > 0 ? pool.size : 0));
    for (int i = 0; i < pool.size; ++i) ring.entries.push_back(MakeClone(pool.templateObject));
    poolDictionary[pool.tag] = std::move(ring);
  }
  built_ = true;
}

GameObject* Kel_ObjectPooler::SpawnFromPool(std::string_view tag, Vector3 position, Quaternion rotation) {
  if (!built_) Build();  // asked before the first frame (e.g. by another Start)
  auto it = poolDictionary.find(tag);
  // An empty ring has to stop here, since the step below divides by its size.
  if (it == poolDictionary.end() || it->second.entries.empty()) {
    Log::Error("Kel_ObjectPooler: no pool with tag '" + std::string(tag) + "'");
    return nullptr;
  }
  Ring& ring = it->second;
  Entry& e = ring.entries[ring.head];
  // With 3 entries the order is 0, 1, 2, 0: the clone handed out longest ago comes next, even if
  // still in use.
  ring.head = (ring.head + 1) % ring.entries.size();
  // The whole entry is replaced because `pooled` points into the destroyed clone.
  if (!e.object) e = MakeClone(ring.templateObject);  // a clone was destroyed by its user
  GameObject* obj = e.object.get();
  if (!obj) return nullptr;
  // Activation before placement: enable handling runs while the object is at its old place.
  obj->SetActive(true);
  obj->transform().SetPositionAndRotation(position, rotation);
  // The reset comes last, so it sees the new position.
  if (e.pooled) e.pooled->OnObjectSpawn();
  return obj;
}

GameObject* Kel_ObjectPooler::SpawnEffect(const char* tag, Vector3 at) {
  Kel_ObjectPooler* pool = Kel_ObjectPooler::instance;
  if (!pool) return nullptr;
  GameObject* fx = pool->SpawnFromPool(tag, at, Quaternion::identity());
  if (fx) fx->transform().SetParent(nullptr, true);
  return fx;
}

}  // namespace gs
