#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "city/CityLayout.h"

namespace gs {

// What the play scene needs to wire after the city stands.
struct BuiltCity {
  GameObject* root = nullptr;
  std::vector<GameObject*> playerSpawns;
  GameObject* freeModeSpawn = nullptr;
  std::vector<GameObject*> rivalSpawns;
  std::vector<GameObject*> bossSpawns;
  std::vector<GameObject*> civilianSpawns;
  GameObject* target = nullptr;
  size_t destructibles = 0;
};

// Turns a generated layout into scene objects: ground, streets, water, the walls at its edge,
// and one object per placement with its model, collider, tag and hit points (`health`). Buildings stand on a
// kinematic body that their collapse turns loose; helicopters hover on a body of their own;
// tanks carry their attack volume; buildings and units get a health bar.
class CityBuilder {
 public:
  // Mass of a building's body: the collapse's one-step upward force of 3000 lifts it by a
  // hop (1.2 units per second) before it sinks.
  static constexpr float kBuildingMass = 50;
  // The edge walls: solid from the ground to kWallHeight, just outside the layout's bounds.
  static constexpr float kWallHeight = 14;
  static constexpr float kWallThickness = 4;
  // How far the grass runs past the city's edge (the cameras' far plane is 900).
  static constexpr float kGrassBeyond = 1000;
  static BuiltCity Build(const CityLayout& layout);
  // One placement as a scene object (also used for the pooled and test objects).
  static GameObject* BuildPlacement(const Placement& p, Transform* parent);
};

}  // namespace gs
