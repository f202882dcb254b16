#pragma once
#include "engine/object/Handle.h"

namespace gs {

class GameObject;
struct BuiltCity;
struct GameContent;
struct LevelDef;

// Wires the play scene's opponents and city life: the civilian spawner on the city's
// civilian points, the guns' aim point over the player, the pointer registry with its
// template, and the destroyer tanks a level places.
class OpponentSetup {
 public:
  static void AddCityLife(const BuiltCity& city);
  // The registry under `labels` (the fighters' canvas); returns the pointer template.
  static Handle<GameObject> AddPointers(GameObject* labels);
  // The level's destroyers, children of `level` so they appear with it.
  static void AddDestroyers(GameObject& level, const LevelDef& def, const GameContent& content,
                            const BuiltCity& city, const Handle<GameObject>& pointer);
  // `--report json` fields: live rivals, civilians on the streets, tanks and guns still
  // fighting, helicopters still flying, and the player's hit points.
  static void AddReport();
};

}  // namespace gs
