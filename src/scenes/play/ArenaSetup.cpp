/*
 * Adds the match manager to the host object, fills its lists from content and the built city, then
 * builds its screens and adds the arrow and bot drivers beside it.
 */
#include "scenes/play/ArenaSetup.h"

#include "arena/ArenaArrows.h"
#include "bots/ArenaBot.h"
#include "arena/Manager.h"
#include "content/ContentLoader.h"
#include "scenes/play/ArenaHud.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/RivalPrefabs.h"
#include "engine/ui/StringTable.h"

namespace gs {

std::string ArenaSetup::RivalPrefab(int faction, int creature) { return RivalPrefabs::Prefab(faction, creature); }

void ArenaSetup::Wire(GameObject& host, const GameContent& content, const BuiltCity& city) {
  auto* m = host.AddComponent<Manager>();
  for (const auto& [faction, creature] : content.roster.arenaRivals) m->enemy.push_back({RivalPrefab(faction, creature)});
  for (GameObject* s : city.rivalSpawns) m->_spawnPoints.push_back(s);
  for (const std::string& n : content.roster._EnemyNames) m->_EnemyNames.push_back(T("arena.rival." + n));
  // Build appends to the manager's text, row and arrow lists, so it runs once per manager.
  ArenaHud::Build(*m);
  host.AddComponent<ArenaArrows>();
  host.AddComponent<ArenaBot>();
}

}  // namespace gs
