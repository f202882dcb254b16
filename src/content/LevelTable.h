#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/file/ContentReader.h"
#include "play/LevelTargets.h"

namespace gs {

// One prize record, the fields of `Tovi_Reward` in their order.
struct PrizeDef {
  std::string _name;             // shown instead of the amount when addValue is false
  int value = 0;
  std::string _sp;               // picture name
  bool addValue = true;          // add value to the key (else set the key to value)
  std::string prefsValue = "Coins";
  int priority = 100;            // weight on the spin wheel, 0 to 100
};

// A rival creature a level sets on the player: a creature of the opposing faction's roster,
// starting at a level.
struct BossDef {
  int creature = 0;
  int level = 1;
};

// One career level: what its `LevelObjChecker` holds.
struct LevelDef : LevelTargets {
  std::string LevelTitle;        // the level button's title
  float LevelTime = 0;
  bool HasReward = false;
  std::vector<PrizeDef> prizes;
  std::vector<BossDef> PlunkBoses;   // met by a Vantor creature
  std::vector<BossDef> VantorBoses;  // met by a Zorbo/Plunk creature
  std::vector<int> BossSpawnPoints;   // indices into the city's boss spawn points; boss i at entry i
  int _characterToSpawn = 0;          // creature number in the career's faction roster
  std::vector<int> DestroyerTanks;    // boss spawn points where destroyer tanks wait (optional)
};

struct CareerList {
  std::string name;
  std::vector<LevelDef> levels;  // index = level number - 1
};

struct LevelTable {
  std::array<CareerList, 2> careers;  // 0 the Vantor list, 1 the Zorbo/Plunk list

  static constexpr int kMaxLevels = 30;  // the level select offers no more
  static constexpr const char* kFile = "levels.json";
  // The keys a prize may pay into.
  static const std::vector<std::string>& PrizeKeys();
  static LevelTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
