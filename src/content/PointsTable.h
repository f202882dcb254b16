#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/file/ContentReader.h"

namespace gs {

// The growing fighters' level thresholds (`GameManager.pointslevel`): a fighter of level L
// reaches level L + 1 when its total points reach entry L - 1.
struct PointsTable {
  std::vector<int> pointslevel;

  // The highest level a fighter can be at and still read its threshold.
  int MaxLevel() const { return static_cast<int>(pointslevel.size()); }

  static constexpr const char* kFile = "points_levels.json";
  static PointsTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
