#pragma once
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "engine/file/ContentReader.h"

namespace gs {

// Variants a robot nobody dresses wears: head, body, arms, legs (0..5 each).
using RobotParts = std::array<int, 4>;

// A display robot of the configurator, striking a pose.
struct RobotDisplayDef {
  Vector3 position;
  float yaw = 0;
  int weapon = 0;  // 0 none, 1 one-handed, 2 two-handed
  bool fly = false;
  RobotParts parts{};
};

struct RobotTargetDef {
  Vector3 position;
  float yaw = 0;
  int life = 25;
  int weapon = 1;  // 1 one-handed, 2 two-handed
  RobotParts parts{};
};

// A rotating pickup: variant + 1 of each part to give (0 for none) and a weapon (0 none).
struct RobotPickupDef {
  Vector3 position;
  int head = 0, arms = 0, body = 0, legs = 0;
  int weapon = 0;
};

struct RobotCoverDef {
  Vector3 position;
  Vector3 size;
  float yaw = 0;
};

struct RobotDecorDef {
  Vector3 position;
  float yaw = 0;
  RobotParts parts{};
};

// robot.json: the showcase's display robots and the combat demo's arena.
struct RobotShowcaseConfig {
  std::vector<RobotDisplayDef> displays;
  float arenaSize = 40;
  Vector3 playerStart;
  float playerYaw = 0;
  float jumpforce = 6;
  float runspeed = 7;
  std::vector<RobotCoverDef> cover;
  std::vector<RobotTargetDef> targets;
  std::vector<RobotPickupDef> pickups;
  std::vector<RobotDecorDef> decor;

  static constexpr const char* kFile = "robot.json";
  static RobotShowcaseConfig FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
