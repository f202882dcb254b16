#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/file/ContentReader.h"

namespace gs {

// One segment of the prize wheel.
struct SpinPrizeDef {
  std::string name;
  int value = 0;
  std::string picture;  // a name `Pictures` paints
  std::string key;      // the settings key it pays into
  bool addValue = true;
  int weight = 100;
};

// The prize wheel: its segments in angular order, its easing curves and the free spin's
// cool-down.
struct SpinTable {
  std::vector<SpinPrizeDef> prizes;
  std::vector<std::vector<Vector2>> curves;
  double cooldownSeconds = 0;

  static constexpr const char* kFile = "spin.json";
  static constexpr int kMaxPrizes = 12;
  static SpinTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

// One of our other games, for the house banner, the icon and the promotion panel.
struct PromoGameDef {
  std::string name;
  std::string packageId;
  std::string motif;
  Color color, accent;
};

struct PromoTable {
  std::vector<PromoGameDef> games;
  float bannerWait = 2, bannerTransition = 1;
  int iconIndex = -1;  // outside the list: a random game each time the menu starts

  static constexpr const char* kFile = "promos.json";
  static PromoTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

struct SkinDef {
  std::string name;
  int price = 0;
  Color color;
  bool glow = false;
};

// The menu creature's skins; the first four are owned from the start.
struct SkinTable {
  std::vector<SkinDef> skins;

  static constexpr const char* kFile = "skins.json";
  static constexpr size_t kOwnedAtStart = 4;
  static SkinTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

struct AvatarTable {
  std::vector<std::string> pictures;
  Color frame;

  static constexpr const char* kFile = "avatars.json";
  static AvatarTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
