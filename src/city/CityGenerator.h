#pragma once
#include <cstdint>

#include "city/CityLayout.h"
#include "city/CityConfig.h"

namespace gs {

// Lays out a city from its config: a street grid split by a river, blocks cut into lots
// with buildings and parks, vehicles in the street lanes, boats on the river, street
// furniture on the sidewalks, military units, and the spawn points of every kind.
// Everything random comes from a CityRandom seeded with the config's seed, so a seed always
// gives the same city and the game's own random sequence is never drawn from.
class CityGenerator {
public:
  static CityLayout Generate(const CityConfig& config);
  // The same city plan with another seed.
  static CityLayout Generate(const CityConfig& config, uint64_t seed);
};

}  // namespace gs
