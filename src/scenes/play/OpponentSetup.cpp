#include "scenes/play/OpponentSetup.h"

#include "opponents/AimPoint.h"
#include "opponents/EnemyPointer.h"
#include "opponents/NpcSpawner.h"
#include "platform/object/Prefabs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "scenes/content/ContentLoader.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/MilitaryBuilder.h"
#include "scenes/play/OpponentPrefabs.h"

namespace gs {

void OpponentSetup::AddCityLife(const BuiltCity& city) {
  GameObject* spawner = GameObject::Create("NpcSpawner");
  auto* npc = spawner->AddComponent<NpcSpawner>();
  for (GameObject* s : city.civilianSpawns) npc->SpawnPoints.push_back(s);
  if (city.target) city.target->AddComponent<AimPoint>();
}

Handle<GameObject> OpponentSetup::AddPointers(GameObject* labels) {
  GameObject* container = ui::AddNode(labels, "EnemyPointers", ui::Place::Fill());
  auto* registry = container->AddComponent<EnemyPointer>();
  registry->CanvasContainer = container->GetComponent<RectTransform>();
  GameObject* templates = GameObject::Create("PointerTemplates", nullptr, false);
  return Instantiate(PrefabRef{OpponentPrefabs::kPointerPrefab}, &templates->transform());
}

void OpponentSetup::AddDestroyers(GameObject& level, const LevelDef& def, const GameContent& content,
                                  const BuiltCity& city, const Handle<GameObject>& pointer) {
  const auto& kinds = content.city.tanks.kinds;
  if (def.DestroyerTanks.empty() || kinds.empty()) return;
  const PropKind& kind = kinds.front();
  auto icon = OpponentPrefabs::TankIcon();
  for (int s : def.DestroyerTanks) {
    if (s < 0 || s >= static_cast<int>(city.bossSpawns.size())) continue;
    const Transform& at = city.bossSpawns[static_cast<size_t>(s)]->transform();
    Placement p;
    p.kind = "tank";
    p.prefab = kind.prefab;
    p.tag = "Tank";
    p.position = at.position();
    p.yaw = at.eulerAngles().y;
    p.size = kind.size * 1.25f;  // a heavier tank than the city's
    p.hitPoints = kind.hitPoints * 2;
    p.color = Color::Hex(0x5E503F);
    p.accent = Color::Hex(0x9E2A2B);
    MilitaryBuilder::BuildDestroyer(p, &level.transform(), pointer, icon);
  }
}

}  // namespace gs
