#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/file/ContentReader.h"

namespace gs {

struct FloatRange {
  float min = 0, max = 0;
};

// Hit points of a building from its size: base + perVolume × width × height × depth,
// rounded and kept within [min, max]. The same number is the experience it pays.
struct HitPointRule {
  int base = 0;
  float perVolume = 0;
  int min = 1;
  int max = 1;
  int For(Vector3 size) const;
};

enum class CityZone { Downtown = 0, Midtown = 1, Outskirts = 2 };

struct BuildingKind {
  std::string kind;    // "house", "tower", ...
  std::string prefab;  // prefab factory that builds it
  FloatRange side;     // footprint side length range
  FloatRange height;
  float floorHeight = 3;                  // storey height: window rows
  std::array<float, 3> zoneWeights{};     // chance weight per CityZone
  HitPointRule hitPoints;
  std::vector<Color> colors;              // walls
  std::vector<Color> roofColors;
};

// A fixed-size destructible prop: car, bike, boat, tank, helicopter, lamp...
struct PropKind {
  std::string kind;
  std::string prefab;
  Vector3 size;        // full box extents: x width, y height, z length (along its forward)
  int hitPoints = 1;
  float weight = 1;    // chance weight among the kinds of its group
  std::vector<Color> colors;
};

struct PropGroup {
  int count = 0;
  float spacing = 0;   // free gap kept in front of and behind each one in a row
  std::vector<PropKind> kinds;
};

struct HelicopterGroup : PropGroup {
  FloatRange altitude;
};

// Where a small object goes: evenly along the block edges, scattered on the sidewalks,
// or in parks.
enum class SmallObjectPlace { Curb = 0, Sidewalk = 1, Park = 2 };

struct SmallObjectKind : PropKind {
  SmallObjectPlace place = SmallObjectPlace::Sidewalk;
  float spacing = 0;   // curb: distance between neighbours
  int count = 0;       // sidewalk: in the whole city; park: in each park
};

struct StreetConfig {
  float width = 10;
  float avenueWidth = 14;
  int avenueEvery = 0;       // every n-th street is an avenue; 0: none
  FloatRange blockSize;      // block side between streets
  float sidewalk = 2.5f;     // band inside each block edge kept free of buildings
};

// A river crossing the city along x.
struct WaterConfig {
  float center = 0;          // z of the river's middle line
  float width = 30;
  int bridgeEvery = 0;       // every n-th street along z crosses on a bridge; 0: none
};

struct ZoneConfig {
  float downtownRadius = 60;
  float midtownRadius = 120;
};

struct LotConfig {
  FloatRange side;           // a block is split into lots whose sides lie in this range
  float gap = 1;             // space between neighbouring buildings
  float parkChance = 0;      // share of lots left as parks
};

struct SpawnConfig {
  int player = 1;            // `_playerSapwns`
  int rivals = 10;           // the arena's rival spawn points
  int bosses = 0;            // `BossSpawnPoints` that levels index
  int civilians = 2;         // `NpcSpawner.SpawnPoints`
  float minSpacing = 20;     // wanted distance between spawn points
  float civilianReach = 50;  // civilians appear up to this far in +x and +z of their point
};

struct CityPalette {
  Color ground, street, sidewalk, grass, water, bridge, lane, windowLit;
};

// Everything city.json says. Read once; the generator turns it into a CityLayout.
struct CityConfig {
  uint64_t seed = 0;
  float width = 400;         // along x, centred on 0
  float depth = 400;         // along z, centred on 0
  StreetConfig streets;
  WaterConfig water;
  ZoneConfig zones;
  LotConfig lots;
  std::vector<BuildingKind> buildings;
  PropGroup cars, bikes, boats, tanks, tankGuns;
  HelicopterGroup helicopters;
  std::vector<SmallObjectKind> smallObjects;
  SpawnConfig spawns;
  float targetHeight = 3;    // the "Target" aim point's height above its spawn point
  CityPalette palette;

  static constexpr const char* kFile = "city.json";
  // Reads and checks the document; problems go to the reader.
  static CityConfig FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
