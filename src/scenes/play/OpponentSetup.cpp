/*
 * Adds opponents and civilians to a play scene whose city is already built, and reports how many
 * of them are left. The city's spawn points and target are used as they stand. AddPointers comes
 * before AddDestroyers, since the template handle it returns is what each destroyer is given.
 * Apart from the projectile strike counts, which AddCityLife resets, the report keeps nothing from
 * the other steps and finds its objects by tag and component when its provider runs.
 */
#include <cstdlib>
#include "scenes/play/OpponentSetup.h"

#include "arena/xpAnimal.h"
#include "opponents/AimPoint.h"
#include "opponents/HeliController.h"
#include "opponents/MilitaryCall.h"
#include "opponents/EnemyPointer.h"
#include "opponents/NpcSpawner.h"
#include "opponents/bullet.h"
#include "engine/hub/Report.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "play/GameManager.h"
#include "play/health.h"
#include "content/ContentLoader.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/MilitaryBuilder.h"
#include "scenes/play/OpponentPrefabs.h"

namespace gs {

namespace {

// Takes a plain function pointer, so the tests passed in cannot capture anything and must read
// what they need from the object they are given.
int CountLive(const char* tag, bool (*live)(GameObject&)) {
  int n = 0;
  for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) n += live(*g) ? 1 : 0;
  return n;
}

}  // namespace

void OpponentSetup::AddReport() {
  // The provider captures nothing and looks up the manager and player when it runs, so it can be
  // registered before either exists. Without a player or a health component, playerHealth is
  // written as 0 rather than left out.
  Report::AddProvider([](nlohmann::json& j) {
    j["rivals"] = CountLive("Enemy", [](GameObject& g) {
      auto* xp = g.GetComponent<xpAnimal>();
      return xp && !xp->_isdead;
    });
    j["civilians"] = CountLive("Pickups", [](GameObject&) { return true; });
    j["tanks"] = CountLive("Tank", [](GameObject& g) {
      auto* hp = g.GetComponent<health>();
      return hp && hp->enabled() && hp->_currenthealth > 0;
    });
    j["helicopters"] = CountLive("Helicopter", [](GameObject& g) {
      auto* flight = g.GetComponent<HeliController>();
      return flight && flight->enabled();
    });
    GameManager* gm = GameManager::Instance;
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    auto* hp = player ? player->GetComponent<health>() : nullptr;
    j["playerHealth"] = hp ? hp->_currenthealth : 0;
    j["playerStruck"] = {{"rockets", ProjectileDamage::playerStrikes[ProjectileDamage::Rocket]},
                         {"bullets", ProjectileDamage::playerStrikes[ProjectileDamage::Bullet]}};
  });
}

void OpponentSetup::AddCityLife(const BuiltCity& city) {
  // Comes before the early return, so the strike counts start from zero even when GS_NOLIFE leaves
  // out everything below.
  ProjectileDamage::ResetStrikes();
  if (getenv("GS_NOLIFE")) return;
  GameObject* spawner = GameObject::Create("NpcSpawner");
  auto* npc = spawner->AddComponent<NpcSpawner>();
  for (GameObject* s : city.civilianSpawns) npc->SpawnPoints.push_back(s);
  if (city.target) city.target->AddComponent<AimPoint>();
  bullet::IgnoreUnitVolumes();
}

Handle<GameObject> OpponentSetup::AddPointers(GameObject* labels) {
  if (getenv("GS_NOPTR")) return {};
  GameObject* container = ui::AddNode(labels, "EnemyPointers", ui::Place::Fill());
  auto* registry = container->AddComponent<EnemyPointer>();
  registry->CanvasContainer = container->GetComponent<RectTransform>();
  GameObject* templates = GameObject::Create("PointerTemplates", nullptr, false);
  return Instantiate(PrefabRef{OpponentPrefabs::kPointerPrefab}, &templates->transform());
}

void OpponentSetup::AddDestroyers(GameObject& level, const LevelDef& def, const GameContent& content,
                                  const BuiltCity& city, const Handle<GameObject>& pointer) {
  // One component serves both kinds, each switched by its own count: 3 tanks and 0 helicopters
  // give tank true and helicopter false. With both at zero it is not added at all.
  if (def._heliToDestroy > 0 || def._tanksToDestroy > 0) {
    auto* call = level.AddComponent<MilitaryCall>();
    call->helicopter = def._heliToDestroy > 0;
    call->tank = def._tanksToDestroy > 0;
    call->speed = MilitaryBuilder::kHeliSpeed;
    call->turnPerFrame = MilitaryBuilder::kHeliTurn;
    // A tank is sent onto dry ground well inside the walls (bridges aside: not over water).
    call->openGround = [inside = content.cityLayout.bounds.Inset(CityBuilder::kWallThickness),
                        water = content.cityLayout.water](float x, float z) {
      // The component keeps this test after the function returns, so it holds its own copies of
      // the inset bounds and the water list, not references into content.
      if (!inside.Contains(x, z)) return false;
      for (const Rect& w : water)
        if (w.Contains(x, z)) return false;
      return true;
    };
  }
  const auto& kinds = content.city.tanks.kinds;
  if (def.DestroyerTanks.empty() || kinds.empty()) return;
  const PropKind& kind = kinds.front();
  auto icon = OpponentPrefabs::TankIcon();
  for (int s : def.DestroyerTanks) {
    // DestroyerTanks holds indices into bossSpawns: with four spawns, 0 to 3 place a tank, while
    // -1 or 4 is passed over and the loop goes on.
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
