/*
 * Resolves slash-separated names to scene objects, fills variant slots from such paths and dresses
 * a robot at random.
 */
#include "showcase/ScenePath.h"

#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "showcase/RobotTables.h"

namespace gs {

GameObject* FindScenePath(std::string_view path) {
  const size_t slash = path.find('/');
  // Without a slash the count is npos, so the whole path is taken as the root name.
  GameObject* root = GameObject::Find(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? t->gameObject() : nullptr;
}

std::array<std::string, 6> VariantPaths(std::string_view root, std::string_view part) {
  std::array<std::string, 6> p;
  for (size_t i = 0; i < p.size(); ++i)
    p[i] = std::string(root) + "/" + std::string(part) + "_" + kVariantLetters[i];
  return p;
}

void LookUpParts(const std::array<std::string, 6>& paths, std::array<Handle<GameObject>, 6>& out,
                 std::string_view owner) {
  for (size_t i = 0; i < paths.size(); ++i) {
    GameObject* g = FindScenePath(paths[i]);
    if (!g) Log::Error(std::string(owner) + ": no object at " + paths[i] + "; that slot is skipped");
    // Assigned even when null, which clears whatever handle the slot held before.
    out[i] = g;
  }
}

void WearRandomVariants(std::initializer_list<PartSlot> slots) {
  for (const PartSlot& slot : slots) *slot.worn = Random::Range(0, 6);
  // Nothing is hidden here, so variants already showing stay visible unless the caller hides them
  // first.
  for (const PartSlot& slot : slots) ShowIf((*slot.variants)[static_cast<size_t>(*slot.worn)], true);
}

}  // namespace gs
