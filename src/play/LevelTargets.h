#pragma once
#include <array>

namespace gs {

// The targets of one career level, declared once: the objective checker holds them and the
// level table reads them from levels.json under the same names.
struct LevelTargets {
  int _carsToDestroy = 0;
  int _buildingsToDestroy = 0;
  int _pepoleToEat = 0;
  int _BikesToDestroy = 0;
  int _heliToDestroy = 0;
  int _levelToAchive = 0;
  int _tanksToDestroy = 0;
  int _boatsToDestroy = 0;

  int Sum() const;
};

struct LevelTargetField {
  const char* key;  // the field's name, which is also its key in levels.json
  int LevelTargets::*member;
};

// Every target in declaration order, the order levels.json lists them.
inline constexpr std::array<LevelTargetField, 8> kLevelTargetFields = {{
    {"_carsToDestroy", &LevelTargets::_carsToDestroy},
    {"_buildingsToDestroy", &LevelTargets::_buildingsToDestroy},
    {"_pepoleToEat", &LevelTargets::_pepoleToEat},
    {"_BikesToDestroy", &LevelTargets::_BikesToDestroy},
    {"_heliToDestroy", &LevelTargets::_heliToDestroy},
    {"_levelToAchive", &LevelTargets::_levelToAchive},
    {"_tanksToDestroy", &LevelTargets::_tanksToDestroy},
    {"_boatsToDestroy", &LevelTargets::_boatsToDestroy},
}};

inline int LevelTargets::Sum() const {
  int sum = 0;
  for (const LevelTargetField& f : kLevelTargetFields) sum += this->*f.member;
  return sum;
}

}  // namespace gs
