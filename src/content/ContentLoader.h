#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "city/CityLayout.h"
#include "content/AdsConfig.h"
#include "city/CityConfig.h"
#include "engine/file/ContentError.h"
#include "content/LevelTable.h"
#include "content/MenuExtrasTables.h"
#include "content/PickupTable.h"
#include "content/PointsTable.h"
#include "content/PoolTable.h"
#include "content/RobotShowcase.h"
#include "content/Roster.h"
#include "content/StoreTable.h"

namespace gs {

// Everything the play scene is built from, checked file by file and against each other.
struct GameContent {
  CityConfig city;
  CityLayout cityLayout;  // the city generated from `city`
  Roster roster;
  LevelTable levels;
  PointsTable points;
  PoolTable pools;
  StoreTable store;
  AdsConfig ads;
  PickupTable pickups;
  SpinTable spin;
  PromoTable promos;
  SkinTable skins;
  AvatarTable avatars;
  RobotShowcaseConfig robot;
  // Every controller in animators/, by name (the file name without .json).
  std::map<std::string, std::shared_ptr<const AnimatorController>> animators;
};

// Reads the content files of a folder. Each Load* checks its own file; LoadAll also builds
// the city and checks what the files say about each other (creatures the levels name,
// boss spawn points, targets the city can hold, levels the points table reaches, a pool for
// every thrower's projectile).
class ContentLoader {
public:
  // The source tree's content folder, for tests and tools; empty in a package build
  // (GS_BUILD_TREE_CONTENT off). The game finds its folder with FindContent.
  static std::filesystem::path DefaultDir();
  // dir/animators, or the game's own animators/ when the folder has none (test fixtures).
  static std::filesystem::path AnimatorDir(const std::filesystem::path& dir);
  // Controllers the scene builders ask for by name, beyond those the roster names.
  // Each with the scene that loads it by name (keep in step with the builders' LoadController).
  static const std::vector<std::pair<std::string, std::string>>& SceneAnimators();

  static Loaded<CityConfig> LoadCity(const std::filesystem::path& dir);
  static Loaded<Roster> LoadRoster(const std::filesystem::path& dir);
  static Loaded<LevelTable> LoadLevels(const std::filesystem::path& dir);
  static Loaded<PointsTable> LoadPoints(const std::filesystem::path& dir);
  static Loaded<PoolTable> LoadPools(const std::filesystem::path& dir);
  static Loaded<StoreTable> LoadStore(const std::filesystem::path& dir);
  static Loaded<AdsConfig> LoadAds(const std::filesystem::path& dir);
  static Loaded<PickupTable> LoadPickups(const std::filesystem::path& dir);
  static Loaded<RobotShowcaseConfig> LoadRobot(const std::filesystem::path& dir);
  static Loaded<GameContent> LoadAll(const std::filesystem::path& dir = DefaultDir());
};

}  // namespace gs
