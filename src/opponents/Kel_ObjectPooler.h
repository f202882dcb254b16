#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class IPooledObject;

// Rings of ready-made clones per tag. Handing out takes the oldest clone of the ring,
// switches it on, moves it and puts it back at the tail: nothing is created or destroyed
// while the city is wrecked, and a busy ring reuses objects that may still be visible.
class Kel_ObjectPooler : public Component {
 public:
  struct Pool {
    std::string tag;
    Handle<GameObject> templateObject;  // an object made from a prefab
    int size = 0;
  };

  static Kel_ObjectPooler* instance;
  std::vector<Pool> _pools;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Nullptr (logged) for a tag without a pool; callers cope with none.
  GameObject* SpawnFromPool(std::string_view tag, Vector3 position, Quaternion rotation);
  bool HasPool(std::string_view tag) const { return poolDictionary.find(tag) != poolDictionary.end(); }
  // Whether a request for `tag` can be served (builds the rings first if need be).
  bool CanSpawn(std::string_view tag) {
    if (!built_) Build();
    auto it = poolDictionary.find(tag);
    return it != poolDictionary.end() && !it->second.entries.empty();
  }
  // Effect `tag` from the live pool at `at`, unparented; nullptr when there is no pool or
  // it cannot give one.
  static GameObject* SpawnEffect(const char* tag, Vector3 at);
  // Calls fn for every clone of `tag` that is out (switched on); nothing for an unknown tag.
  template <typename Fn>
  void ForEachOut(std::string_view tag, Fn&& fn) const {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return;
    for (const Entry& e : it->second.entries)
      if (GameObject* g = e.object.get(); g && g->activeInHierarchy()) fn(g);
  }
  // Whether the rings have been built (on the pool's first frame).
  bool built() const { return built_; }

 private:
  struct Entry {
    Handle<GameObject> object;
    IPooledObject* pooled = nullptr;
  };
  struct Ring {
    std::vector<Entry> entries;
    size_t head = 0;
    Handle<GameObject> templateObject;
  };
  void Build();
  Entry MakeClone(const Handle<GameObject>& templ);

  std::map<std::string, Ring, std::less<>> poolDictionary;
  bool built_ = false;
};

}  // namespace gs
