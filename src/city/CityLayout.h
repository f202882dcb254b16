#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "city/CityConfig.h"
#include "engine/file/ContentError.h"

namespace gs {

// An axis-aligned rectangle on the ground plane (x and z).
struct Rect {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

  float width() const { return maxX - minX; }
  float depth() const { return maxZ - minZ; }
  float centerX() const { return (minX + maxX) * 0.5f; }
  float centerZ() const { return (minZ + maxZ) * 0.5f; }
  Rect Inset(float d) const { return {minX + d, minZ + d, maxX - d, maxZ - d}; }
  Rect Grown(float dx, float dz) const { return {minX - dx, minZ - dz, maxX + dx, maxZ + dz}; }
  // Interiors intersect; rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& o, float eps = 1e-3f) const {
    return minX < o.maxX - eps && o.minX < maxX - eps && minZ < o.maxZ - eps && o.minZ < maxZ - eps;
  }
  // o lies inside this one (edges may touch).
  bool Contains(const Rect& o, float eps = 1e-3f) const {
    return o.minX >= minX - eps && o.maxX <= maxX + eps && o.minZ >= minZ - eps && o.maxZ <= maxZ + eps;
  }
  bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
  bool operator==(const Rect&) const = default;
};

struct Street {
  Rect area;
  bool alongX = true;   // runs along x (else along z)
  bool avenue = false;  // a wide street
  bool bridge = false;  // the part of a street that crosses the river
};

// One object for the play-scene builder: Prefabs[prefab] at position turned by yaw, tagged
// tag, with a health of hitPoints (0: not destructible) and the given colours.
struct Placement {
  std::string kind;     // the city.json kind ("house", "sedan", "lamp", ...)
  std::string prefab;   // prefab factory name
  std::string tag;      // "Buildings", "Cars", "Bikes", "Boat", "SmallObjects", "Helicopter", "Tank", "Target"
  Vector3 position;     // centre of the base (the ground contact; the hover point for helicopters)
  float yaw = 0;        // degrees about +y; 0 faces +z
  Vector3 size;         // full box extents before the turn: x width, y height, z length
  int hitPoints = 0;    // `_totalhealth`; also the experience it pays
  Color color;          // body / walls
  Color accent;         // roof or trim
  int floors = 0;       // buildings: rows of windows

  Quaternion rotation() const { return Quaternion::Euler(0, yaw, 0); }
  // Centre of the box (for a box collider on the object's own origin, offset by size.y / 2).
  Vector3 center() const { return position + Vector3(0, size.y * 0.5f, 0); }
  // The ground rectangle the turned box covers (exact for quarter turns).
  Rect Footprint() const;
};

struct SpawnPoint {
  Vector3 position;
  float yaw = 0;
  Quaternion rotation() const { return Quaternion::Euler(0, yaw, 0); }
};

// A whole city as plain data: what the builder turns into scene objects. Nothing here
// touches the object model.
struct CityLayout {
  uint64_t seed = 0;
  Rect bounds;
  CityPalette palette;

  // Ground surfaces.
  std::vector<Street> streets;
  std::vector<Rect> blocks;         // sidewalk-covered ground between streets
  std::vector<Rect> parks;          // lots left as grass inside blocks
  std::vector<Rect> water;          // the river
  std::vector<Vector3> intersections;

  // Objects, each list with one tag.
  std::vector<Placement> buildings;     // "Buildings"
  std::vector<Placement> cars;          // "Cars"
  std::vector<Placement> bikes;         // "Bikes"
  std::vector<Placement> boats;         // "Boat"
  std::vector<Placement> smallObjects;  // "SmallObjects"
  std::vector<Placement> helicopters;   // "Helicopter"
  std::vector<Placement> tanks;         // "Tank", roaming
  std::vector<Placement> tankGuns;      // "Tank", standing guns
  Placement target;                     // "Target": the guns' aim point

  // Spawn points.
  std::vector<SpawnPoint> playerSpawns;    // `_playerSapwns`
  SpawnPoint freeModeSpawn;                // `FreeModeSpawnPoint`
  std::vector<SpawnPoint> rivalSpawns;     // the arena's `_spawnPoints`
  std::vector<SpawnPoint> bossSpawns;      // what levels' `BossSpawnPoints` index
  std::vector<SpawnPoint> civilianSpawns;  // `NpcSpawner.SpawnPoints`

  // What the config asked for but did not fit, as city.json problems.
  std::vector<ContentProblem> shortfalls;

  // Every placement, the target included, in a fixed order.
  template <class F>
  void ForEachPlacement(F&& f) const {
    for (const auto* list : {&buildings, &cars, &bikes, &boats, &smallObjects, &helicopters, &tanks, &tankGuns})
      for (const Placement& p : *list) f(p);
    f(target);
  }
  size_t PlacementCount() const;
  // Sum of all hit points: the most experience the standing city can pay.
  int64_t TotalHitPoints() const;
};

}  // namespace gs
