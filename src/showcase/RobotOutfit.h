#pragma once
#include <array>

namespace gs {

// What the configurator dressed the robot in, handed to the combat demo (the two are
// separate scenes, so this lives outside both; reset with the App).
struct RobotOutfit {
  int head = 0, arms = 0, body = 0, legs = 0;
  bool face = false;
  int wings = 0;
  // Colour index of every variant (column 1 of the material tables): head, arms, body, legs, face.
  std::array<std::array<int, 6>, 5> colours{};
  int base = 6;
  bool dressed = false;  // false until the configurator hands one over

  enum Part { Head, Arms, Body, Legs, Face };
  static RobotOutfit current;
};

}  // namespace gs
