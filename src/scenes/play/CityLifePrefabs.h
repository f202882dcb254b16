#pragma once

namespace gs {

// Templates of the city's life: the pickups buildings drop and the pooled meteor strike.
class CityLifePrefabs {
 public:
  static void Register();
};

}  // namespace gs
