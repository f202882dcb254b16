#pragma once
#include <vector>

#include "core/Tovi_Reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"
#include "play/LevelTargets.h"

namespace gs {

// Describes one career level (targets, countdown, bosses, prizes, the creature to play)
// and completes it the moment every objective is met.
class LevelObjChecker : public Component, public LevelTargets {
 public:
  static LevelObjChecker* Instance;
  bool CarsDestroyed = false;
  bool BuildingsDestroyed = false;
  bool PeopleKilled = false;
  bool BikesDestroyed = false;
  bool HeliDestroyed = false;
  bool LevelAchived = false;
  bool TankDestroyed = false;
  bool BoatDestroyed = false;
  float LevelTime = 120;
  bool HasReward = false;
  std::vector<Tovi_Reward> prizes;
  int _characterToSpawn = 0;

  // Boss templates and their spawn points (boss i at spawn point i).
  std::vector<PrefabRef> PlunkBoses;
  std::vector<PrefabRef> VantorBoses;
  std::vector<Handle<GameObject>> BossSpawnPoints;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateObjectives();
  void GiveLevelRewards();
  bool AllMet() const;

  const std::vector<Handle<GameObject>>& spawnedBosses() const { return bosses_; }

 private:
  void SpawnBosses();
  std::vector<Handle<GameObject>> bosses_;
};

}  // namespace gs
