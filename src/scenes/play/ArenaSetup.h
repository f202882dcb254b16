#pragma once
#include <string>

namespace gs {

class GameObject;
struct BuiltCity;
struct GameContent;

// Puts the arena match on the play driver's free-mode object: the manager with its rival
// templates, spawn points and names from content, its screens, the rim-arrow driver and
// the bot's arena half. The object stays off until free mode switches it on.
class ArenaSetup {
 public:
  static void Wire(GameObject& freeModeManager, const GameContent& content, const BuiltCity& city);
  // The prefab a rival template is cloned from.
  static std::string RivalPrefab(int faction, int creature);
};

}  // namespace gs
