#pragma once
#include <vector>

namespace gs {

class FreeLookCamera;
class GameManager;
class GameObject;
struct PickupTable;

// What the city-life wiring needs from the play scene's builder.
struct CityLifeParts {
  GameManager* gm = nullptr;
  GameObject* cityRoot = nullptr;
  GameObject* mainCamera = nullptr;
  FreeLookCamera* freeLook = nullptr;
  const PickupTable* pickups = nullptr;
};

// Wires the city's life into a built play scene: buildings that drop pickups and turn
// see-through in front of the camera, the camera's follow point with its look input, swipe
// steering and booster effects on the creatures, and the pickup sound.
class CityLife {
 public:
  static void Wire(const CityLifeParts& parts);
  // Report fields: pickups collected by kind and meteors fallen.
  static void AddReport();
};

}  // namespace gs
