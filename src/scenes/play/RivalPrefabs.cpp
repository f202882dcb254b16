/*
 * Turns roster creatures into spawnable rivals. Register keeps one source record per creature and
 * ties a level 1 factory to its name. BossPrefab reuses the same records to add factories for
 * other levels, and both kinds of factory end in MakeRival when the prefab is instantiated. The
 * record list is shared static state, so Register has to run before BossPrefab can find a
 * creature.
 */
#include "scenes/play/RivalPrefabs.h"

#include <memory>

#include "arena/xpAnimal.h"
#include "opponents/EnemyController.h"
#include "engine/animation/Animator.h"
#include "engine/diag/Statics.h"
#include "engine/object/Prefabs.h"
#include "scenes/play/CreatureBuilder.h"
#include "scenes/play/OpponentPrefabs.h"

namespace gs {

namespace {

struct RivalSource {
  CreatureDef def;
  int faction = 0, index = 0;
  Handle<GameObject> labels, pointer;
  std::shared_ptr<Sprite> icon;
};

GameObject* MakeRival(const RivalSource& s, int level) {
  CreatureParts parts = CreatureBuilder::Build(s.def, s.faction, s.index, CreatureRole::Boss, s.labels.get(), nullptr);
  GameObject* root = parts.root;
  auto* anim = root->GetComponent<Animator>();
  anim->LoadController("rival");
  anim->SetFloat("WalkMultiplier", 1.0f);
  auto* ec = root->AddComponent<EnemyController>();
  ec->_anim = anim;
  ec->_hitBox = parts.hitBox;
  ec->_canvasPoint = s.pointer;
  ec->_EnemyIconSprite = s.icon;
  // Levels below 1 are raised to 1, so a request for level 0 gives a level 1 rival.
  if (auto* xp = root->GetComponent<xpAnimal>()) xp->level = std::max(1, level);
  // Activated only after the controller's fields and the level are set, so code that runs on
  // activation finds them filled.
  root->SetActive(true);
  return root;
}

std::vector<std::shared_ptr<RivalSource>>& Sources() {
  static std::vector<std::shared_ptr<RivalSource>> s;
  return s;
}

}  // namespace

GS_RESET_STATICS(RivalPrefabs) { Sources().clear(); }

std::string RivalPrefabs::Prefab(int faction, int index) {
  return "Rival/" + std::to_string(faction) + "/" + std::to_string(index);
}

// The level is part of the name, so creature 3 of faction 1 at level 12 is "Rival/1/3/level12" and
// a second call returns early. A creature without a record gets its name back with nothing
// registered.
std::string RivalPrefabs::BossPrefab(int faction, int index, int level) {
  const std::string name = Prefab(faction, index) + "/level" + std::to_string(level);
  if (Prefabs::Has(name)) return name;
  for (const auto& src : Sources())
    if (src->faction == faction && src->index == index) {
      std::shared_ptr<RivalSource> s = src;
      Prefabs::Register(name, [s, level] { return MakeRival(*s, level); });
    }
  return name;
}

void RivalPrefabs::Register(const Roster& roster, GameObject* labels, const Handle<GameObject>& pointer) {
  // Clearing drops only the list's references; the registered factories hold their own shared_ptr
  // to a record.
  Sources().clear();
  for (int f = 0; f < 2; ++f) {
    auto icon = OpponentPrefabs::RivalIcon(f);
    const auto& defs = roster.factions[static_cast<size_t>(f)].creatures;
    for (size_t i = 0; i < defs.size(); ++i) {
      auto s = std::make_shared<RivalSource>();
      s->def = defs[i];
      s->faction = f;
      s->index = static_cast<int>(i);
      s->labels = labels;
      s->pointer = pointer;
      s->icon = icon;
      Sources().push_back(s);
      Prefabs::Register(Prefab(f, s->index), [s] { return MakeRival(*s, 1); });
    }
  }
}

GameObject* RivalPrefabs::Spawn(const std::string& prefab, Vector3 position, Quaternion rotation,
                                const std::string& name, Color color) {
  GameObject* g = Instantiate(PrefabRef{prefab}, position, rotation);
  if (!g) return nullptr;
  // Before the rival's first frame, which shows the name in its colour.
  if (auto* xp = g->GetComponent<xpAnimal>()) {
    xp->_name = name;
    xp->_myColor = color;
  }
  return g;
}

}  // namespace gs
