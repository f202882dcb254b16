#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Transform;
struct Roster;

// The rival creatures as prefabs: every roster creature of both factions, built as a
// rival (tagged "Enemy", `EnemyController`, the rival animator with "Walking" and
// "Attack", contact volume, hit volume, pointer and icon). Level bosses and the arena's
// rivals are made from them.
class RivalPrefabs {
 public:
  // Registers "Rival/<faction>/<index>" for the whole roster. `labels`: the canvas of the
  // floating labels; `pointer`: the pointer template the rivals clone.
  static void Register(const Roster& roster, GameObject* labels, const Handle<GameObject>& pointer);
  static std::string Prefab(int faction, int index);
  // A level's boss: the rival of that creature starting at `level` (registered on first use).
  static std::string BossPrefab(int faction, int index, int level);
  // A rival at a place, with its name and colour (what the arena's spawner sets).
  static GameObject* Spawn(const std::string& prefab, Vector3 position, Quaternion rotation, const std::string& name,
                           Color color);
};

}  // namespace gs
